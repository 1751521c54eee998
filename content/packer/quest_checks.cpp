/*
 * Holds the quest catalog against the monster tables, the story table and the gathered bundles,
 * and throws at the first rule that is broken. CheckCatalog drives it: it loads the catalog, reads
 * a Cast from the monster tables, then checks floors and quests, then bundles, then stories.
 * Designed floors are walked from their start before any quest is looked at, so the quest checks
 * can turn to what depends on a floor's place in its quest.
 */
#include "content/packer/quest_checks.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "data/enemy_stats.h"
#include "rules/quests.h"

namespace cd::content {
namespace {

// The ability that marks a kind as a boss. It is text because ReadCast compares it with the words
// of a comma-separated list.
constexpr std::string_view kBossAbility = "24";
constexpr int kStoryColumn = 1;
// Quests in a group above this number are treated as an event's: their stories are numbered
// differently, and their bosses' levels are not compared.
constexpr int kLastChapter = 100;
/// After a story above this number the game enters the dungeon; after any other it goes home.
constexpr int kLastEpilogue = 1000;
constexpr int kSmallestRoom = 3;
/// The rock that the generator leaves around a room, both sides together.
constexpr int kRoomMargin = 4;

void CheckMonster(const Place& place, int kind, const Cast& cast) {
  Require(kind >= 1 && kind <= cast.monster_kinds, place, fmt::format("there is no monster {}", kind));
}

bool IsGate(Fixture fixture) { return fixture == Fixture::SealGate || fixture == Fixture::ClearGate; }

/// The room that a gate on `spot` waits for; not above 0 when the spot is no room's exit.
int GuardedRoom(const DesignedFloor& floor, Spot spot) {
  // The number is taken from the squares beside the spot, not from the spot itself. Where they
  // differ, the highest wins.
  int room = kSolid;
  for (const Spot next : Neighbours(spot)) room = std::max(room, floor.At(next).room);
  return room;
}

bool CanEnter(const DesignedFloor& floor, Spot spot, const std::set<int>& rooms_reached) {
  // Ground decides first, then the fixture found on the spot. A gate's answer depends on
  // `rooms_reached`, so it can change from no to yes as the search goes on.
  const MasuStatus ground = floor.At(spot).ground;
  if (ground == MasuStatus::Wall || ground == MasuStatus::BlowAway) return false;
  const auto placed = std::ranges::find(floor.fixtures, spot, &PlacedFixture::spot);
  if (placed == floor.fixtures.end()) return true;
  if (IsGate(placed->fixture)) return rooms_reached.contains(GuardedRoom(floor, spot));
  return placed->fixture != Fixture::Block && placed->fixture != Fixture::Flame;
}

/// Where the player can walk without luck. A gate counts as open once its room can be reached, and so emptied.
std::set<Spot> Reachable(const DesignedFloor& floor) {
  std::set<Spot> reached{floor.start};
  std::set<int> rooms{floor.At(floor.start).room};
  // Inserting into a std::set leaves its iterators valid, so the set may grow while it is walked.
  // A new spot that sorts before the current one is missed in that pass, and a gate may open after
  // it was tried, so passes repeat until one adds nothing.
  for (std::size_t known = 0; known != reached.size();) {
    known = reached.size();
    for (const Spot spot : reached) {
      for (const Spot next : Neighbours(spot)) {
        if (CanEnter(floor, next, rooms) && reached.insert(next).second) rooms.insert(floor.At(next).room);
      }
    }
  }
  return reached;
}

bool HasStairs(const DesignedFloor& floor) {
  return std::ranges::count(floor.squares, MasuStatus::Stairs, &Square::ground) > 0;
}

// Only the first monster in the list is looked at. The test for an empty list must come first,
// because such a list has no front.
bool OpensWithBoss(const DesignedFloor& floor, const Cast& cast) {
  return !floor.monsters.empty() && cast.bosses.contains(floor.monsters.front().kind);
}

void CheckGenerator(const Quest& quest) {
  Require(kSmallestRoom <= quest.room_min && quest.room_min <= quest.room_max, quest.place,
          "rooms must be at least 3 wide, and the largest no smaller than the smallest");
  // With a room_min of 3 the side must be at least 2 * (3 + 4) = 14; with 5 it must be 18.
  Require(quest.rooms >= 2 && quest.side >= 2 * (quest.room_min + kRoomMargin), quest.place,
          "a floor needs space for two rooms, since the stairs are never in the first");
}

void CheckDesignedChoice(const Quest& quest, const DesignedFloor& floor, bool last, const Cast& cast) {
  // A boss floor needs a boss in place of stairs. Without that gimmick, even a last floor that
  // holds a boss needs stairs.
  if (last && quest.Has(GimmickId::BossFloor)) {
    Require(OpensWithBoss(floor, cast), quest.place, fmt::format("the first monster of {} is no boss", floor.name));
  } else {
    Require(HasStairs(floor), quest.place, fmt::format("{} has no stairs", floor.name));
  }
  // A boss's defeat stops all spawning for the rest of the quest, and wins any boss floor still to come.
  for (const PlacedMonster& monster : floor.monsters) {
    Require(last || !cast.bosses.contains(monster.kind), quest.place, "a boss may only be on the last floor");
  }
}

void CheckFloorList(const Quest& quest, const Catalog& catalog, const Cast& cast) {
  // This comes before the rest because the checks below take `floors.back()`, which an empty list
  // does not have.
  Require(!quest.floors.empty() && quest.scenery.size() == quest.floors.size(), quest.place,
          "a quest needs floors, and one scenery for each");
  // The camera finds the boss as a later floor is entered.
  Require(!quest.Has(GimmickId::BossFloor) || (quest.floors.size() > 1 && quest.floors.back()[0] != kGeneratedFloor),
          quest.place, "a boss needs a designed last floor that is not the first");
  for (const std::vector<int>& choices : quest.floors) {
    // The address tells the last entry from an earlier one with equal choices. That works because
    // the loop variable is a reference; a copy would never match.
    const bool last = &choices == &quest.floors.back();
    Require(last || choices.size() == 1, quest.place, "only the last floor can have alternatives");
    for (const int choice : choices) {
      if (choice == kGeneratedFloor) {
        CheckGenerator(quest);
      } else {
        CheckDesignedChoice(quest, *catalog.FindFloor(choice), last, cast);
      }
    }
  }
}

/// The highest level of the monsters that floor `index` of the quest can hold.
int TopLevel(const Quest& quest, const Catalog& catalog, std::size_t index) {
  // Floors from kFirstDeepFloor on stand one level higher. In a quest of level 10 a deep floor
  // gives 11, and a designed monster of level 14 on it raises that to 14.
  int top = quest.level + (std::cmp_greater_equal(index, kFirstDeepFloor) ? 1 : 0);
  for (const int choice : quest.floors.at(index)) {
    if (choice == kGeneratedFloor) continue;
    for (const PlacedMonster& monster : catalog.FindFloor(choice)->monsters) top = std::max(top, monster.level);
  }
  return top;
}

/// A chapter's boss is the summit of its quest, above every monster of the floors that lead to it.
void CheckBossLevel(const Quest& quest, const Catalog& catalog) {
  if (!quest.Has(GimmickId::BossFloor) || quest.group > kLastChapter) return;
  int below = 0;
  for (std::size_t index = 0; index + 1 < quest.floors.size(); ++index) {
    below = std::max(below, TopLevel(quest, catalog, index));
  }
  for (const int choice : quest.floors.back()) {
    const DesignedFloor& floor = *catalog.FindFloor(choice);
    // Without a level of its own, the boss may draw the quest's.
    const int level = floor.monsters.front().level != 0 ? floor.monsters.front().level : quest.level;
    // An equal level is refused: if the earlier floors go up to 12, the boss needs 13. TopLevel
    // starts from the quest's level, so a boss that falls back on that level cannot pass, and a
    // chapter's boss needs a level of its own.
    Require(level > below, quest.place,
            fmt::format("the boss of {} stands at level {}, not above the {} of the floors before it", floor.name,
                        level, below));
  }
}

void CheckQuest(const Quest& quest, const Catalog& catalog, const Cast& cast) {
  // This must run before CheckBossLevel, which takes the first monster of a last floor without
  // asking whether there is one.
  CheckFloorList(quest, catalog, cast);
  CheckBossLevel(quest, catalog);
  Require(quest.level >= 1 && !quest.monsters.empty(), quest.place, "a quest needs a level and monsters");
  // This list is tied to no floor, so a boss is refused in it outright.
  for (const int kind : quest.monsters) {
    CheckMonster(quest.place, kind, cast);
    Require(!cast.bosses.contains(kind), quest.place, "a boss may only be on the last floor");
  }
}

void CheckChapter(const QuestGroup& chapter, const Catalog& catalog) {
  // The closing quest's number comes from the game's rules, not from the catalog, so the lookup
  // may find nothing. The null test below must precede the look at the quest's group.
  const int end = rules::ChapterEnd(rules::QuestOpening{}, chapter.id);
  const Quest* finale = catalog.FindQuest(end);
  Require(finale && finale->group == chapter.id, chapter.place,
          fmt::format("the next chapter opens with quest {}, which is not in this one", end));
}

void CheckBundle(const Inventory& inventory, const Place& place, const std::string& bundle) {
  Require(inventory.bundles.contains(bundle), place, fmt::format("there is no bundle {}", bundle));
}

void CheckMusic(const Inventory& inventory, const Place& place, const std::string& clip) {
  // Without this, a missing bundle would surface below as a std::out_of_range from `at`, which
  // names no place in the sources.
  CheckBundle(inventory, place, "bgm");
  // The dot ends the name, so a file for boss12 does not satisfy a request for boss1.
  const auto is_clip = [&](const auto& file) { return file.first.starts_with(clip + "."); };
  Require(std::ranges::any_of(inventory.bundles.at("bgm"), is_clip), place, fmt::format("there is no music {}", clip));
}

std::string LowerCase(std::string text) {
  // std::tolower is undefined for most negative values, which a plain char can hold, hence the
  // cast to unsigned char.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace

Cast ReadCast(const std::filesystem::path& root) {
  Cast cast{.monster_kinds = static_cast<int>(ReadSheet(root / "tables/enemy.csv").size())};
  for (int kind = 1; kind <= kEnemyKindCount; ++kind) {
    // The array is flat, with kEnemyStatCount cells for each kind, and this is the last cell of
    // the kind's row. If there were 10 stats, kind 1 would read cell 9 and kind 2 cell 19.
    const std::string_view abilities = ene_dt[kind * kEnemyStatCount - 1];
    // Whole words are compared, so an ability such as 124 does not make a boss.
    if (std::ranges::count(SplitWords(abilities, ','), kBossAbility) > 0) cast.bosses.insert(kind);
  }
  return cast;
}

void CheckFloor(const DesignedFloor& floor, const Cast& cast) {
  const std::set<Spot> reachable = Reachable(floor);
  for (const auto& [spot, kind, level] : floor.monsters) {
    CheckMonster(floor.place, kind, cast);
    Require(reachable.contains(spot), floor.place,
            fmt::format("the monster at ({}, {}) cannot be reached", spot.x, spot.y));
  }
  for (const auto& [spot, fixture] : floor.fixtures) {
    Require(!(IsGate(fixture) || fixture == Fixture::SealMark) || GuardedRoom(floor, spot) > 0, floor.place,
            fmt::format("the gate at ({}, {}) is not at a room's exit", spot.x, spot.y));
  }
  const bool way_out =
      std::ranges::any_of(reachable, [&](Spot spot) { return floor.At(spot).ground == MasuStatus::Stairs; });
  // Stairs, if the floor has them, must be within reach. A floor without them must open with a
  // boss, whose spot has already passed the test for reachable monsters above.
  Require(HasStairs(floor) ? way_out : OpensWithBoss(floor, cast), floor.place, "the goal cannot be reached");
}

void CheckQuests(const Catalog& catalog, const Cast& cast) {
  for (const DesignedFloor& floor : catalog.floors) CheckFloor(floor, cast);
  for (const Quest& quest : catalog.quests) CheckQuest(quest, catalog, cast);
  for (const QuestGroup& group : catalog.groups) {
    if (group.event == 0) CheckChapter(group, catalog);
  }
  for (const Draw& draw : catalog.draws) {
    Require(draw.cards == 1 || draw.cards == 10, draw.place, "the game can only deal one card or ten");
  }
}

void CheckQuestStories(const Catalog& catalog, const std::filesystem::path& table) {
  std::set<int> stories;
  for (const SheetRow& row : ReadSheet(table)) stories.insert(row.Count(kStoryColumn));
  for (const Quest& quest : catalog.quests) {
    if (quest.story == 0) continue;
    Require(stories.contains(quest.story), quest.place, fmt::format("there is no story {}", quest.story));
    // Both sides must agree: story 1001 fits group 101 and story 1000 fits group 100, but either
    // crossed pair is refused.
    Require((quest.story > kLastEpilogue) == (quest.group > kLastChapter), quest.place,
            "an event's story is numbered above 1000, and a chapter's is not");
  }
}

void CheckCatalogAssets(const Catalog& catalog, const Inventory& inventory) {
  for (const Quest& quest : catalog.quests) {
    for (const int scenery : quest.scenery) {
      // A scenery above kBossScenery needs music alone: kBossScenery + 2 asks for the clip boss2.
      // A scenery 3 that is not above it asks for the bundle block3 and the clip dungeon3.
      if (scenery > kBossScenery) {
        CheckMusic(inventory, quest.place, fmt::format("boss{}", scenery - kBossScenery));
      } else {
        CheckBundle(inventory, quest.place, fmt::format("block{}", scenery));
        CheckMusic(inventory, quest.place, fmt::format("dungeon{}", scenery));
      }
    }
  }
  for (const QuestGroup& group : catalog.groups) {
    if (group.event != 0) CheckBundle(inventory, group.place, fmt::format("event{}", group.event));
  }
  // The bundle bears the title in lower case, so a draw titled Summer needs the bundle summer.
  for (const Draw& draw : catalog.draws) CheckBundle(inventory, draw.place, LowerCase(draw.title));
}

void CheckCatalog(const std::filesystem::path& root, const Inventory& inventory) {
  const Catalog catalog = LoadCatalog(root);
  CheckQuests(catalog, ReadCast(root));
  CheckCatalogAssets(catalog, inventory);
  CheckQuestStories(catalog, root / "tables/story.csv");
}

}  // namespace cd::content
