// The rules of floors that need no scene: the generator, tiles, and the checks on a quest's data.
#include <set>

#include <gtest/gtest.h>

#include "content/catalog/catalog.h"
#include "dungeon/floors/floor_controller.h"
#include "dungeon/floors/gimmick_tiles.h"
#include "dungeon/floors/object_templates.h"
#include "dungeon/floors/quest_plan.h"
#include "dungeon/floors/tiles.h"
#include "engine/core/files.h"
#include "tests/support/drawn_floor.h"

namespace cd::test {
namespace {

using namespace dungeon;

// Puts generated floors, small drawn floors and quest records through the floor code without
// building a scene. IsPlayable is the judge for the generator: it reads openness and room
// membership through a FloorController, refuses a square with fewer than two open straight
// neighbours or a room of the wrong area, then floods the layout from room 1 to find squares out
// of reach. The tile, exit, template and quest tests compare results with values written out
// beside them. No state passes between the tests, so their order does not matter.
testing::AssertionResult IsPlayable(const FloorLayout& layout, const GeneratorSettings& settings) {
  FloorController floor(layout);
  std::vector<int> room_sizes(layout.room_count + 1);
  for (const Masu& masu : floor.masus) {
    if (masu.solid()) continue;
    const auto ways = std::ranges::count_if(
        kStraightDirections, [&](DirectionCode d) { return layout.At(masu.pos + StepOf(d)) != kSolidCell; });
    if (ways < 2) return testing::AssertionFailure() << "a dead end";
    if (!masu.corridor()) ++room_sizes.at(masu.room_id);
  }
  for (int room = 1; room <= layout.room_count; ++room) {
    const int size = room_sizes[room];
    // The area is compared, not the sides: with room_min 3 and room_max 9, a room passes with 9 to
    // 81 squares.
    if (size < settings.room_min * settings.room_min || size > settings.room_max * settings.room_max) {
      return testing::AssertionFailure() << "a room of " << size;
    }
  }

  // The flood works on a copy, because it turns what it visits solid. The start is the first
  // square of room 1, so the layout needs at least one room.
  std::vector<int> unreached = layout.maparr;
  std::vector<Point> open = {std::ranges::find(floor.masus, 1, &Masu::room_id)->pos};
  while (!open.empty()) {
    const Point cell = open.back();
    open.pop_back();
    // The exchange tests and marks in one step: a wall and a square already visited both give back
    // kSolidCell and are skipped, so an open square is expanded once and the loop ends. Contains
    // has to come first, since neighbours are pushed without a check and may lie off the floor.
    if (!layout.Contains(cell) || std::exchange(unreached[layout.IndexOf(cell)], kSolidCell) == kSolidCell) continue;
    for (const DirectionCode direction : kStraightDirections) open.push_back(cell + StepOf(direction));
  }
  // Whatever the flood missed kept its old value, so a copy that is solid throughout means that
  // all open squares are joined.
  if (std::ranges::count(unreached, kSolidCell) == std::ssize(unreached)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "a square out of reach";
}

TEST(FloorGenerator, EverySizeOfTheCatalogGivesPlayableFloors) {
  // Quests often share a size; the set runs the thousand seeds once for each distinct combination.
  // A quest with no rooms has nothing to generate and is left out.
  std::set<std::array<int, 4>> sizes;
  const content::Catalog catalog = content::LoadCatalog(ProgramFolder() / "catalog");
  for (const content::Quest& quest : catalog.quests) {
    if (quest.rooms > 0) sizes.insert({quest.side, quest.rooms, quest.room_min, quest.room_max});
  }
  // Without this an empty catalog would skip the loop below and pass.
  ASSERT_FALSE(sizes.empty());
  for (const auto& [side, rooms, smallest, largest] : sizes) {
    const GeneratorSettings settings{side, rooms, smallest, largest};
    for (std::uint64_t seed = 0; seed < 1000; ++seed) {
      // A generator started afresh from the seed lets a failure be repeated from the settings and
      // the seed in its message alone.
      Random random(seed);
      const FloorLayout layout = GenerateFloor(settings, random);
      ASSERT_TRUE(IsPlayable(layout, settings)) << "seed " << seed << ": " << ToText(layout);
      ASSERT_GE(layout.room_count, 2);
    }
  }
}

TEST(FloorGenerator, TakesFewerRoomsWhenTheyDoNotFit) {
  Random random(1);
  // Four rooms are asked of a floor with a side of 13, and one comes back. With nothing to join,
  // no corridor may be dug.
  const FloorLayout one = GenerateFloor({13, 4, 3, 9}, random);
  EXPECT_EQ(one.room_count, 1);
  EXPECT_EQ(std::ranges::count(one.maparr, kCorridor), 0);
  EXPECT_EQ(ParseLayout(ToText(one), false), one);

  // The count asked for is an upper limit that need not be met. IsPlayable goes by the layout's
  // own room_count, and with both limits at 3 a room must have exactly 9 squares.
  const GeneratorSettings absurd{kMaxFloorSide, 2'000'000'000, 3, 3};
  EXPECT_TRUE(IsPlayable(GenerateFloor(absurd, random), absurd));
}

TEST(Tiles, WallsFollowTheirOpenSides) {
  // The model is that of the wall in the middle of the drawing. What kind of floor lies beside it
  // counts as well as where: with the right, lower and lower right squares open, room squares give
  // 20 and corridor squares give 8.
  const std::vector<std::pair<std::vector<std::string>, int>> cases = {
      {{"###", "###", "###"}, 0},  {{"#.#", ".#.", "#.#"}, 0},  {{".#.", "###", "###"}, 1},
      {{"###", "###", "##,"}, 12}, {{"###", "##.", "#.."}, 20}, {{"###", "##,", "#,,"}, 8},
      {{",##", "###", "#.#"}, 37}, {{"###", ".#.", "###"}, 30}, {{"#..", ".#.", "###"}, 22},
  };
  for (const auto& [rows, model] : cases) {
    EXPECT_EQ(WallTile(DrawnFloor{.rows = rows}.Layout(), {1, 1}), Tile{model}) << testing::PrintToString(rows);
  }
  // A wall in the floor's corner has neighbours beyond the edge, which the choice of tile must
  // cope with.
  EXPECT_EQ(WallTile(DrawnFloor{.rows = {"#.", "##"}}.Layout(), {0, 0}), Tile{3});
}

TEST(Tiles, ABossFloorKeepsTheSetBeforeIt) {
  // An ordinary value gives itself less one, so the 2 at index 3 gives 1. The 101 at index 2 takes
  // the 3 before it and gives 2, and the 101 at index 0 has nothing before it and gives 0.
  const std::array values = {101, 3, 101, 2};
  EXPECT_EQ(MapTypeOf(values, 0), 0);
  EXPECT_EQ(MapTypeOf(values, 2), 2);
  EXPECT_EQ(MapTypeOf(values, 3), 1);
}

TEST(Tiles, GimmicksKeepToTheirCellsAndTheLastWins) {
  // Answering with the low bound makes the draws the same on every run, so the tile depends on the
  // square and the gimmicks alone.
  struct Lucky : Random {
    int Int(int low, int) override { return low; }
  } lucky;
  // A room of 3 by 3 with a corridor square at {3, 1}. That makes {1, 1} the room's middle and {2,
  // 1} the room square at the corridor's mouth, where ice and BlowAway must leave a plain floor.
  const FloorLayout layout = DrawnFloor{.rows = {"...#", "...,", "...#"}}.Layout();
  const auto kind = [&](Point cell, std::vector<GimmickId> gimmicks) {
    return DrawGimmickTile(layout, cell, {.gimmickarr = std::move(gimmicks)}, lucky);
  };
  EXPECT_EQ(kind({1, 1}, {GimmickId::LavaFloor, GimmickId::PoisonSwamp}), MasuStatus::LavaFloor);
  EXPECT_EQ(kind({1, 1}, {GimmickId::IceFloor, GimmickId::CorridorExplosion}), MasuStatus::IceFloor);
  EXPECT_EQ(kind({2, 1}, {GimmickId::IceFloor, GimmickId::BlowAway}), MasuStatus::PlainFloor);
  EXPECT_EQ(kind({3, 1}, {GimmickId::ExplosionFloor}), MasuStatus::PlainFloor);
  EXPECT_EQ(kind({3, 1}, {GimmickId::CorridorExplosion}), MasuStatus::ExplosionFloor);
}

TEST(FloorController, ACorridorBetweenTwoRoomsIsAnExitOfBoth) {
  FloorController floor(DrawnFloor{.rows = {"..,..", "#####"}}.Layout());
  for (const int room : {1, 2}) EXPECT_TRUE(std::ranges::equal(floor.ExitsOf(room), std::array{floor.At({2, 0})}));
  // Ids that name no room, including 3, one past the last, give an empty list.
  for (const int room : {kNoRoom, kCorridor, 0, 3}) EXPECT_TRUE(floor.ExitsOf(room).empty());
}

TEST(ObjectTemplates, EachComesBackFromItsTypeAndVariant) {
  std::vector templates = {DropTemplate("apple"), DropTemplate("jackbox"), DropTemplate("frenzy")};
  // Prefab numbers need not all have a template; those without one give null and are skipped. The
  // walk stops at SpellOmen, so a prefab numbered after it would go unchecked.
  for (int number = 0; number <= std::to_underlying(Prefab::SpellOmen); ++number) {
    if (const ObjectTemplate* row = TemplateOf(Prefab{number})) templates.push_back(row);
  }
  // Pointers are compared, so the lookup must find the very same row and not one that looks like
  // it.
  for (const ObjectTemplate* row : templates) EXPECT_EQ(SavedTemplate(row->type, row->sp_id), row);
  EXPECT_EQ(SavedTemplate(SpecialObjectType::SealTrigger, 4), TemplateOf(Prefab::SealMark));
  EXPECT_EQ(SavedTemplate(SpecialObjectType::EnemyPresage, 7), TemplateOf(Prefab::Presage));
  EXPECT_EQ(SavedTemplate(SpecialObjectType::Decoy, 12), TemplateOf(Prefab::Scarecrow2));
  EXPECT_EQ(SavedTemplate(SpecialObjectType::Flame, 2), nullptr);
  EXPECT_EQ(SavedTemplate(SpecialObjectType::Ally, 9), nullptr);
  EXPECT_EQ(SavedTemplate(SpecialObjectType{8}, 0), nullptr);
}

TEST(QuestPlan, RefusesWhatCannotBeBuilt) {
  const DungeonField sound{.floor = 20,
                           .room = 3,
                           .size = 3,
                           .size_max = 6,
                           .floor_info = "0.5,12.1",
                           .enemy = 1,
                           .enemy_kind = "1,53",
                           .floor_detail = "0,8,101"};
  const FloorItem item{12, "1,3,1,1.3,1.2,0.0", "1.0.1.0.0,7.0.0.0.0,0.0.0.0.0"};
  // The last argument bounds the monster kinds: the record's "1,53" is accepted with 53, while
  // "54" is refused below.
  const std::optional<QuestPlan> plan = PlanQuest(sound, {&item, 1}, 53);
  ASSERT_TRUE(plan);
  EXPECT_FALSE(plan->floors[0].designed());
  // Three entries stand in the arrangement, and two placements come out of it.
  ASSERT_EQ(plan->floors[1].arranges.size(), 2U);
  EXPECT_EQ(plan->floors[1].arranges[0].kind, Placement::Kind::Player);

  // T is deduced from the field alone, as type_identity_t keeps the list out of deduction; this
  // lets braced literals convert to the field's type.
  const auto refused = [&]<typename Record, typename T>(T Record::* field,
                                                        std::vector<std::type_identity_t<T>> values) {
    for (const T& value : values) {
      // A fresh copy of the sound pair for each value leaves one thing wrong at a time, so a
      // refusal can be laid to that value. Record picks which half of the pair is changed.
      std::tuple changed{sound, item};
      std::get<Record>(changed).*field = value;
      EXPECT_FALSE(PlanQuest(std::get<0>(changed), {&std::get<1>(changed), 1}, 53)) << value;
    }
  };
  refused(&DungeonField::floor, {6, 101, -5});
  refused(&DungeonField::room, {0});
  refused(&DungeonField::size, {2, 7});
  refused(&DungeonField::floor_info, {"", "0,13", "0,x", "0,12,0"});
  refused(&DungeonField::floor_detail, {"0,1", "0,0,1", "0,9,1", "0,1,x"});
  refused(&DungeonField::enemy, {-1, 100, 2'000'000'000});
  refused(&DungeonField::enemy_kind, {"", "0", "54"});
  refused(&DungeonField::gimmick, {"1,,2"});
  refused(&FloorItem::map,
          {"", "1,3,1,1.3,1.2", "1,3,1,1.3,2.3,0.0", "1,3,1,1.3,1.4,0.0", "1,3,1,1,1,0", "99999,99999,1"});
  refused(&FloorItem::arrangement, {"", "1.1.1.0.0", "0.0.0.0.0,0.0.1.0.0", "0.0.3.0.0", "0.0.2.0.0", "0.0.0.0",
                                    "0.0.0.0.0,1.54.1.0.0", "0.0.0.0.0,1.1.0.0.0", "0.0.0.0.0,2.17.1.0.0"});
}

}  // namespace
}  // namespace cd::test
