/*
 * Turns the rows of two comma-separated sheets into `QuestGroup` and `Quest` records, one record
 * for each row and in the sheet's order. Cells are found by position, and the words in them are
 * translated on the way: floor names become ids and rule names become `GimmickId` values. The
 * designed floors must have their ids before the quests are read, because the ids are copied here
 * and the names are not kept. The first cell that cannot be understood throws through `Reject`
 * with the row's place, so a caller gets either the whole list or none of it.
 */
#include "content/catalog/quest.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace cd::content {
namespace {

// The words that the rules cell of a quest may hold. `LookUp` goes through them from the top and
// returns the first match, so a name that is entered twice would keep its upper value.
constexpr auto kRuleNames = std::to_array<std::pair<std::string_view, GimmickId>>({
    {"poison", GimmickId::PoisonSwamp},
    {"much_poison", GimmickId::PoisonSwampMany},
    {"ice", GimmickId::IceFloor},
    {"lava", GimmickId::LavaFloor},
    {"much_lava", GimmickId::LavaFloorMany},
    {"blow_away", GimmickId::BlowAway},
    {"traps", GimmickId::ExplosionFloor},
    {"blocks", GimmickId::Obstacles},
    {"many_traps", GimmickId::ExplosionFloorMany},
    {"corridor_traps", GimmickId::CorridorExplosion},
    {"double_cost", GimmickId::DoubleCost},
    {"misses", GimmickId::AttackMiss},
    {"criticals", GimmickId::CriticalAll},
    {"roaming", GimmickId::Roaming},
    {"fast_spawn", GimmickId::FastSpawn},
    {"slow_spawn", GimmickId::SlowSpawn},
    {"defeat_all", GimmickId::ClearToProceed},
    {"many_items", GimmickId::ManyItems},
    {"attack_items", GimmickId::AttackItems},
    {"heal_items", GimmickId::HealItems},
    {"concept_chests", GimmickId::ChestConcept},
    {"soul_chests", GimmickId::ChestSoul},
    {"boss", GimmickId::BossFloor},
    {"few_concepts", GimmickId::ChestRare},
    {"scarce_concepts", GimmickId::ChestVeryRare},
    {"many_concepts", GimmickId::ChestOften},
    {"spikes", GimmickId::Spikes},
    {"no_items", GimmickId::NoItems},
    {"attack_seals", GimmickId::NoAttackPanels},
    {"concept_seals", GimmickId::NoConceptPanels},
    {"panels", GimmickId::SpecialPanels},
    {"own_criticals", GimmickId::CriticalPlayer},
    {"awakened", GimmickId::MaxAwakening},
    {"questions", GimmickId::QuestionPanels},
    {"special_floor", GimmickId::SpecialFloor},
    {"souls_300", GimmickId::SoulCap300},
    {"souls_200", GimmickId::SoulCap200},
});

// The values are cell positions from 0, so the order here must be that of the sheet's columns.
enum GroupColumn { kGroupId, kGroupEvent, kGroupTitle };

// As with the groups, the order is the sheet's: a column put in the middle shifts all that follow.
// The last one is 20, so a row needs at least 21 cells, even where they are empty.
enum QuestColumn {
  kId,
  kGroup,
  kTitle,
  kLevel,
  kStamina,
  kFloors,
  kScenery,
  kSide,
  kRooms,
  kRoomMin,
  kRoomMax,
  kMonstersPerRoom,
  kMonsters,
  kRules,
  kStory,
  kSoulPercent,
  kExperience,
  kChestOdds,
  kFirstChestConcept,
  kFirstClearRarity,
  kFirstClearGems,
};

/// "*" for a generated floor, else the names of designed floors joined by "|".
std::vector<int> ParseFloor(const Place& place, std::string_view text, std::span<const DesignedFloor> floors) {
  if (text == "*") return {kGeneratedFloor};
  std::vector<int> choices;
  for (const std::string& name : SplitWords(text, '|')) {
    // Names are compared exactly, and the first floor with the name wins.
    const auto floor = std::ranges::find(floors, name, &DesignedFloor::name);
    if (floor == floors.end()) Reject(place, fmt::format("no floor is called \"{}\"", name));
    choices.push_back(floor->id);
  }
  // Reached by a word made of separators alone, such as "|", which splits into nothing.
  if (choices.empty()) Reject(place, "a floor needs a name");
  return choices;
}

// An empty number cell reads as 0, not as the default in `Quest`: a blank level gives 0 and not 1,
// and a blank soul percentage gives 0 and not 100.
Quest ParseQuest(const SheetRow& row, std::span<const DesignedFloor> floors) {
  Quest quest{.place = row.place(),
              .id = row.Count(kId),
              .group = row.Count(kGroup),
              .title = row.Text(kTitle),
              .level = row.Count(kLevel),
              .stamina = row.Count(kStamina),
              .scenery = row.Counts(kScenery),
              .side = row.Count(kSide),
              .rooms = row.Count(kRooms),
              .room_min = row.Count(kRoomMin),
              .room_max = row.Count(kRoomMax),
              .monsters_per_room = row.Count(kMonstersPerRoom),
              .monsters = row.Counts(kMonsters),
              .story = row.Count(kStory),
              .soul_percent = row.Count(kSoulPercent),
              .experience = row.Count(kExperience),
              .chest_odds = row.Text(kChestOdds),
              .first_chest_concept = row.Count(kFirstChestConcept),
              .first_clear_rarity = row.Count(kFirstClearRarity),
              .first_clear_gems = row.Count(kFirstClearGems)};
  // Spaces part the floors and "|" parts the choices for one floor, so a floor's name can hold
  // neither. With ids 4 and 7 for cave and lake, "* cave|lake" becomes {{0}, {4, 7}}.
  for (const std::string& word : SplitWords(row.Text(kFloors))) {
    quest.floors.push_back(ParseFloor(row.place(), word, floors));
  }
  for (const std::string& word : SplitWords(row.Text(kRules))) {
    quest.rules.push_back(LookUp(row.place(), kRuleNames, word));
  }
  return quest;
}

}  // namespace

bool Quest::Has(GimmickId rule) const { return std::ranges::count(rules, rule) > 0; }

// The `cd::` is needed: without it the name would mean this member, which takes no argument.
int Quest::SoulCap() const { return cd::SoulCap(rules); }

// The ids come in playing order, and a floor that is named twice is listed twice. Id 0 means a
// generated floor, so a designed one must have another number to be listed.
std::vector<int> Quest::DesignedFloors() const {
  std::vector<int> ids;
  for (const std::vector<int>& choices : floors) {
    for (const int choice : choices) {
      if (choice != kGeneratedFloor) ids.push_back(choice);
    }
  }
  return ids;
}

std::vector<QuestGroup> ReadGroups(const std::filesystem::path& file) {
  std::vector<QuestGroup> groups;
  for (const SheetRow& row : ReadSheet(file)) {
    groups.push_back({row.place(), row.Count(kGroupId), row.Count(kGroupEvent), row.Text(kGroupTitle)});
  }
  return groups;
}

std::vector<Quest> ReadQuests(const std::filesystem::path& file, std::span<const DesignedFloor> floors) {
  std::vector<Quest> quests;
  for (const SheetRow& row : ReadSheet(file)) quests.push_back(ParseQuest(row, floors));
  return quests;
}

}  // namespace cd::content
