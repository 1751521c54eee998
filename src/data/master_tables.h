// The downloaded master tables: what their columns mean, and the lookups on them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cd {

using MasterRow = std::vector<std::string>;
/// The row of id n is row n - 1.
using MasterTable = std::vector<MasterRow>;

// Plain enums, so that they index a row: `enemy_row(kind)[EnemyColumn::Name]`.
struct CharaColumn {
  /// `Code` names the model bundle, the voices and the icon; `Skills` is one text a step, joined by ",".
  enum : std::size_t { Name = 1, Code = 4, Skills = 5 };
};
struct ConceptColumn {
  /// `Awakening2` and `Explain2` are each followed by the columns of levels 3 and 4.
  enum : std::size_t { Rare = 1, Title = 2, Explain = 3, Character = 4, Uses = 5, Awakening2 = 6, Explain2 = 9 };
};
struct RankColumn {
  enum : std::size_t { StaminaMax = 1, EndExperience = 2 };
};
struct ItemColumn {
  enum : std::size_t { Name = 1, Explain = 2 };
};
struct ScenarioColumn {
  enum : std::size_t { Speaker = 1, Tip = 2 };
};
/// The tips that a quest's boot draws from.
inline constexpr int kTipCount = 62;
/// In a tip, stands for the gems that getting up again after a fall costs; a tip holds no other braces.
inline constexpr std::string_view kRevivePriceMark = "{revive_gems}";
struct EnemyColumn {
  enum : std::size_t {
    Name = 1,
    Hp = 2,
    HpPerLevel = 3,
    Atk = 4,
    AtkPerLevel = 5,
    Reach = 6,
    Abilities = 7,
    FirstBundle = 8,  ///< Loaded before the model's bundle.
    ModelBundle = 9,  ///< Holds a model of the same name.
  };
};

/// One line of a story.
struct StoryItem {
  int id = 0;
  int sid = 0;  ///< The story that the line belongs to.
  std::string text;
  std::string voice;
  std::string anim;
  std::string anim2;
  int chara_id1 = 0;
  int chara_id2 = 0;
  int speaker = 1;  ///< Which of the two characters says it: 1 or 2.
};

/// Filled at boot. Ids count from 1; one outside its table is the caller's mistake and throws std::out_of_range.
struct MasterTables {
  MasterTable chara_data;
  MasterTable enemy_data;
  MasterTable concept_data;
  MasterTable rank_data;
  MasterTable item_data;
  MasterTable scenario_data;
  std::vector<StoryItem> story_data;
  std::vector<StoryItem> charastory_data;

  const MasterRow& chara_row(int cid) const { return chara_data.at(cid - 1); }
  const MasterRow& enemy_row(int kind) const { return enemy_data.at(kind - 1); }
  const MasterRow& concept_row(int cid) const { return concept_data.at(cid - 1); }
  const MasterRow& rank_row(int rank) const { return rank_data.at(rank - 1); }

  const std::string& chara_name(int cid) const { return chara_row(cid).at(CharaColumn::Name); }
  const std::string& chara_code(int cid) const { return chara_row(cid).at(CharaColumn::Code); }
  const std::string& enemy_name(int kind) const { return enemy_row(kind).at(EnemyColumn::Name); }
  const std::string& concept_title(int cid) const { return concept_row(cid).at(ConceptColumn::Title); }
  const std::string& concept_explain(int cid, int lv) const;
  int concept_rare(int cid) const;
};

}  // namespace cd
