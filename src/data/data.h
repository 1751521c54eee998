// The game model: the player as the server last reported them, the master tables, and the fields through which
// scenes hand data to each other. There is one for a run of the app, and it is never reset.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/codes.h"
#include "data/frame_budget.h"
#include "data/master_tables.h"
#include "data/records.h"
#include "data/requests.h"
#include "data/rule_tables.h"
#include "data/save_codecs.h"
#include "data/save_keys.h"
#include "engine/core/engine.h"
#include "platform/platform.h"
#include "rules/account.h"
#include "rules/rules.h"

namespace cd {

using rules::kPartyCount;
using rules::kPartySlots;
using rules::kStaminaInterval;
inline constexpr std::string_view kDefaultParty = "1,0,0,0,0,0";
/// For `get_next_exp`.
inline constexpr int kCurrentRank = -1;

class Data : public MasterTables, public FrameBudget {
 public:
  Data(Engine& engine, Platform& platform);
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;

  SaveStore& save() const { return platform_.save; }

  std::int64_t get_all_gem() const { return free_gem + charge_gem; }
  /// Mirrors a payment that the server has accepted: free gems go first, and nothing is checked.
  void use_gem(std::int64_t amount);

  /// The accumulated experience at which a rank ends.
  std::int64_t get_next_exp(int of_rank = kCurrentRank) const;
  /// The accumulated experience at which the current rank began.
  std::int64_t get_past_exp() const;

  /// The leader's character id and then the five slots of party `index`, 0 to 4.
  std::vector<int> PartyIds(int index) const;
  /// The slots of every party, one party after the other, with 0 for an empty one.
  std::vector<int> get_party_list() const;
  /// The owned card with that server id, or the owned character; null if there is none.
  ConceptRef FindConcept(int id) const;
  CharacterRef FindCharacter(int id) const;

  /// The game's clock, the one that the stamina's due times are read by.
  DateTime LocalNow() const { return engine_.time().LocalNow(); }

  /// The saved step; `Registered` while there is none.
  TutorialStep tutorial_step() const;
  void SaveTutorialStep(TutorialStep step);
  /// Whether the save holds a registered player whose id, registration or device secret cannot be read: a damaged
  /// save, to be set aside.
  bool IdentityUnreadable() const;
  /// Whether the account's id and the device's secret can still be read, so that a save set aside goes on with the
  /// same account. A save from before secrets has none, and draws one with its next request.
  bool AccountReadable() const;

  // The saved marks on what the player has obtained and not yet looked at.
  std::vector<int> get_concept_new() const;
  void set_concept_new(const std::vector<int>& card_ids);
  std::vector<int> get_chara_new() const;
  void set_chara_new(const std::vector<int>& chara_ids);

  /// Three times in five, sets `chara_story_id` to another story of character `cid`; else, or if there is none, to 0.
  void CharaStoryLottery(int cid);

  /// Notes the time at which the app is paused or quits.
  void DataSave();

  const Requests requests;
  /// What the server is built with too; a test may change both together.
  rules::Rules rules;
  bool connecting = false;  ///< A request of the runner is in flight.
  /// A request that pays or spends went unanswered, so the holdings below may not be the server's until the player
  /// is loaded again.
  bool holdings_unsure = false;
  bool review_dialog = false;  ///< Ask for a store review at the next home visit.

  // The player.
  int rank = 0;
  std::int64_t rank_experience = 0;
  int stamina = 0;
  int stamina_max = 0;
  DateTime stamina_time = kMinDateTime;  ///< When the next point arrives.
  std::int64_t soul = 0;
  int extension = 0;  ///< Storage extensions bought.
  std::int64_t free_gem = 0;
  std::int64_t charge_gem = 0;
  int g_soul = 0;
  int b_soul = 0;

  // Lists from the server. A refresh replaces their elements: copy a list to keep it across a wait.
  std::vector<CharacterRef> characters;
  std::vector<ConceptRef> concepts;
  std::vector<std::string> parties;  ///< Each is the leader's id and five card ids, joined by ",".
  int party_num = 0;                 ///< The selected party, 0 to 4.
  std::vector<int> clear_dungeons;
  std::vector<DungeonGroupItem> dungeon_groups;
  std::vector<DungeonField> dungeon_infos;  ///< The quests of the chosen group.
  std::vector<GachaItem> gachas;

  // Handed from scene to scene.
  FromScene fromscene = FromScene::None;
  int story_id = 0;
  int quest_group_id = 0;
  DungeonField dungeon_info;               ///< The quest being started or played.
  std::vector<FloorItem> dungeon_floors;   ///< Its designed floors.
  std::vector<std::string> playdungeon;    ///< The layout text of each of its floors.
  bool use_friend_chara = false;           ///< It is played with the visiting resident.
  int chara_story_id = 0;                  ///< The visiting resident's story, or 0.
  int from_gacha = 0;                      ///< The banner to select again, or 0.
  std::vector<ConceptRef> gacha_concepts;  ///< Cards just won, for the result screens.
  std::vector<int> gacha_charas;           ///< Characters newly obtained with them.

  // Shared by the parts of the quest scene.
  bool nowload = false;  ///< The floors are still being built.
  int animating = 0;     ///< Forced moves and hits under way.
  bool eturn = false;    ///< The enemy phase is running.
  int wait = 0;          ///< Death sequences under way.

 private:
  Engine& engine_;
  Platform& platform_;
};

/// Sets the render layer of `object` and of everything below it.
inline void SetLayer(Node& object, int layer) { object.SetLayerRecursively(layer); }

}  // namespace cd
