/*
 * Works out which asset bundles a quest needs that are not loaded yet. QuestBundles walks the
 * party, floors, monsters and visiting resident, and BundleList turns them into names through the
 * master tables and its own lists, dropping empty names and those that loaded reports as present.
 * Names come out in the order in which they were found.
 */
#include "data/enemy_stats.h"
#include "engine/core/text.h"
#include "home/quest/quest_rules.h"

namespace cd::home {
namespace {

/// Values from here on in a quest's floor details are boss music, not tile sets.
constexpr int kFirstBossValue = 101;
constexpr std::array kSetsOverCellar{4, 5};
constexpr std::pair<int, const char*> kSummoningConcepts[] = {{25, "vq"}, {109, "vq"}, {52, "rw"}, {60, "uy"},
                                                              {61, "uy"}, {95, "uy"},  {106, "td"}};
constexpr int kFirstResidentQuest = 101;
constexpr int kQuestsPerResident = 3;
constexpr std::array kQuestResidents{"vm", "my", "pt", "kb", "td"};

class BundleList {
 public:
  BundleList(const Data& data, std::function<bool(const std::string&)> loaded)
      : data_(data), loaded_(std::move(loaded)) {}

  void Add(const std::string& name) {
    if (std::ranges::count(names, name) == 0) AddAgain(name);
  }

  void AddCharacter(int id) { Add(Cell(data_.chara_data, id, CharaColumn::Code)); }

  // "4" gives block4 and block1, while "101" and text that is not a number give nothing. AddAgain
  // skips the duplicate check, so a set used on two floors is listed twice.
  void AddTileSet(const std::string& entry) {
    const std::optional<int> set = ParseInt(entry);
    if (!set || *set >= kFirstBossValue) return;
    AddAgain("block" + entry);
    if (std::ranges::count(kSetsOverCellar, *set) > 0) AddAgain("block1");
  }

  void AddMonster(std::string_view entry) {
    // An unreadable entry becomes kind 0, for which Cell gives empty names that are then dropped.
    const int kind = ParseInt(entry).value_or(0);
    Add(Cell(data_.enemy_data, kind, EnemyColumn::FirstBundle));
    Add(Cell(data_.enemy_data, kind, EnemyColumn::ModelBundle));
    if (SummonCount(enemy_specials(kind)) > 0) Add(Cell(data_.enemy_data, kCorpseKind, EnemyColumn::FirstBundle));
  }

  void AddSummons(int card_id) {
    const ConceptRef card = data_.FindConcept(card_id);
    for (const auto& [concept_id, bundle] : kSummoningConcepts) {
      if (card && card->concept_id == concept_id) Add(bundle);
    }
  }

  std::vector<std::string> names;

 private:
  /// Empty for a row that the table lacks.
  static std::string Cell(const MasterTable& table, int id, std::size_t column) {
    // Ids count from 1, so id 1 reads row 0.
    return id >= 1 && id <= std::ssize(table) ? table[id - 1].at(column) : "";
  }

  void AddAgain(const std::string& name) {
    if (!name.empty() && !loaded_(name)) names.push_back(name);
  }

  const Data& data_;
  std::function<bool(const std::string&)> loaded_;
};

}  // namespace

std::vector<std::string> QuestBundles(const Data& data, const std::function<bool(const std::string&)>& loaded) {
  const DungeonField& quest = data.dungeon_info;
  const std::vector<int> party = data.PartyIds(data.party_num);
  BundleList list(data, loaded);
  // The party's first id is a character and the rest are cards; front needs a party that is not
  // empty.
  list.AddCharacter(party.front());
  for (const std::string& entry : Split(quest.floor_detail) | std::views::drop(1)) list.AddTileSet(entry);
  for (const std::string& entry : Split(quest.enemy_kind)) list.AddMonster(entry);
  for (const int card_id : party | std::views::drop(1)) list.AddSummons(card_id);
  for (const FloorItem& floor : data.dungeon_floors) {
    for (const std::string& entry : Split(floor.arrangement)) {
      // An entry such as "1.7" adds monster kind 7; entries with another leading number are passed
      // over.
      if (entry.starts_with("1.")) list.AddMonster(Split(entry, '.')[1]);
    }
  }
  if (quest.id >= kFirstResidentQuest) {
    // Three quests share a resident: 101 to 103 give index 0, 104 gives 1 and 115 gives 4. From
    // 116 on the index passes the table's end and nothing is added.
    const int resident = (quest.id - kFirstResidentQuest) / kQuestsPerResident;
    if (resident < std::ssize(kQuestResidents)) list.Add(kQuestResidents[resident]);
  }
  if (data.use_friend_chara) list.AddCharacter(VisitingResident(data));
  return list.names;
}

}  // namespace cd::home
