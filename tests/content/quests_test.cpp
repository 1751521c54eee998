/*
 * Draws small floor maps into a temporary folder, reads them back with ReadFloors and holds the
 * result, or the complaint of CheckFloor, against what is expected. The shipped catalog and cast
 * are loaded from the content folder for the other tests, which spoil them one value at a time or
 * count what they use. A refusal has to be a SourceError whose text holds the expected words,
 * often with the file and line. The last tests tie the content to numbers written here, so a
 * change to quests or maps may need a change to them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/packer/quest_checks.h"
#include "content/stage/stage.h"
#include "tests/support/temp_folder.h"

namespace cd::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Quests : public testing::Test {
 protected:
  // Overwrites map.txt on each call and returns a copy of the first floor, so a drawn floor
  // outlives the next drawing.
  DesignedFloor Draw(std::string_view text) const {
    WriteFile(folder_.path() / "map.txt", text);
    return ReadFloors(folder_.path() / "map.txt").at(0);
  }

  // The quest goes by its id and the floor by its index from 0: FloorOf(100, 2) is the third floor
  // of quest 100. It takes the first floor id listed there, which must be a designed floor's.
  const DesignedFloor& FloorOf(int quest, int index) const {
    return *catalog_.FindFloor(catalog_.FindQuest(quest)->floors.at(index).front());
  }

  test::TempFolder folder_;
  // GoogleTest builds a new fixture for each test, so a test may change the catalog without
  // touching the next one's.
  Catalog catalog_ = LoadCatalog(CD_CONTENT_DIR);
  Cast cast_ = ReadCast(CD_CONTENT_DIR);
};

// After the room count and the size, the layout gives room.ground for each square, row by row: 'A'
// is 1.3, ':' is -1.3 and '#' is 0.0. The arrangement gives type.kind.x.y.level, so B reads
// 1.30.1.1.2. B precedes A because its monster line comes first.
TEST_F(Quests, AMapBecomesALayoutAndAnArrangement) {
  const DesignedFloor floor = Draw("floor a\nmonster B 30 level 2\nmonster A 4\nA@:,!>\n~B####\n");
  EXPECT_EQ(floor.LayoutText(), "2,6,2,1.3,1.3,-1.3,-1.3,2.7,2.2,1.5,1.3,0.0,0.0,0.0,0.0");
  EXPECT_EQ(floor.ArrangementText(), "0.0.1.0.0,1.30.1.1.2,1.4.0.0.0,2.18.2.0.0,2.16.4.0.0");
}

TEST_F(Quests, FaultyFloorsAreRefusedWithFileAndLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"@.>\n", "map.txt:1: expected \"floor"},
      {"floor a\n..>\n", "map.txt:1: a floor needs exactly one start"},
      {"floor a\n@.>\n..\n", "map.txt:3: the rows"},
      {"floor a\n@A>\n", "map.txt:2: 'A' means nothing"},
      {"floor a\nmonster A x\n@A>\n", "map.txt:2: \"x\" is not a count"},
      {"floor a\nmonster A 54\n@A>\n", "map.txt:1: there is no monster 54"},
      {"\nfloor a\n@#>\n", "map.txt:2: the goal cannot be reached"},
      {"floor a\n@o>\n", "the goal cannot be reached"},
      {"floor a\n@..\n", "the goal cannot be reached"},
      {"floor a\n@,|>\n", "the goal cannot be reached"},
      {"floor a\n@,:,>\n", "not at a room's exit"},
      {"floor a\nmonster A 30\n@#A\n", "the monster at (2, 0) cannot be reached"},
  };
  for (const auto& [text, message] : cases) {
    // Drawing happens inside the lambda, as some of these maps are already refused on reading.
    EXPECT_THAT([&] { CheckFloor(Draw(text), cast_); }, ThrowsMessage<SourceError>(HasSubstr(message))) << text;
  }
  // The refused "@,|>" holds the same squares; the order of '|' and ',' alone decides.
  EXPECT_NO_THROW(CheckFloor(Draw("floor a\n@|,>\n"), cast_));
}

TEST_F(Quests, FaultyQuestsAreRefusedWithFileAndLine) {
  CheckQuests(catalog_, cast_);
  const std::vector<std::pair<void (*)(Quest&), std::string>> cases = {
      {[](Quest& quest) { quest.monsters = {54}; }, "there is no monster 54"},
      {[](Quest& quest) { quest.monsters = {30}; }, "a boss may only"},
      {[](Quest& quest) { quest.side = 15; }, "a floor needs space"},
      {[](Quest& quest) { quest.scenery.pop_back(); }, "a quest needs floors"},
      {[](Quest& quest) { quest.rules.clear(); }, "greed has no stairs"},
      {[](Quest& quest) { quest.floors.back() = {kGeneratedFloor}; }, "a boss needs"},
      {[](Quest& quest) { quest.level = 9; }, "the boss of greed stands at level 4, not above the 9"},
  };
  for (const auto& [spoil, message] : cases) {
    Catalog spoiled = catalog_;
    // The copied quest keeps its place, so the complaint must still name its own row in
    // quests.csv.
    Quest& first_boss = spoiled.quests.at(4);
    spoil(first_boss);
    EXPECT_THAT(
        [&] { CheckQuests(spoiled, cast_); },
        ThrowsMessage<SourceError>(HasSubstr(fmt::format("quests.csv:{}: {}", first_boss.place.line, message))));
  }
  EXPECT_THAT([&] { CheckCatalogAssets(catalog_, {}); }, ThrowsMessage<SourceError>(HasSubstr("no bundle block1")));
}

TEST_F(Quests, AStoryMustExistAndLeadWhereItsQuestExpects) {
  const std::filesystem::path table = folder_.path() / "story.csv";
  WriteFile(table, "#id,sid,text\n1,1,a\n2,1001,b\n");
  const auto check = [&] { CheckQuestStories(catalog_, table); };
  // The row with id 2 does not satisfy story 2: stories are found by sid, and that row's is 1001.
  EXPECT_THAT(check, ThrowsMessage<SourceError>(HasSubstr("there is no story 2")));
  catalog_.quests.front().story = 1001;
  EXPECT_THAT(check, ThrowsMessage<SourceError>(HasSubstr("an event's story")));
}

TEST_F(Quests, EveryRuleSquareFixtureAndMonsterOccurs) {
  std::set<GimmickId> rules;
  std::set<int> monsters;
  std::set<MasuStatus> grounds;
  std::set<Fixture> fixtures;
  for (const Quest& quest : catalog_.quests) {
    rules.insert(quest.rules.begin(), quest.rules.end());
    monsters.insert(quest.monsters.begin(), quest.monsters.end());
    for (const int id : quest.DesignedFloors()) {
      const DesignedFloor& floor = *catalog_.FindFloor(id);
      for (const PlacedMonster& monster : floor.monsters) monsters.insert(monster.kind);
      for (const Square& square : floor.squares) grounds.insert(square.ground);
      for (const PlacedFixture& placed : floor.fixtures) fixtures.insert(placed.fixture);
    }
  }
  // Rule 21 must stay absent, while the other 37 must each occur in some quest.
  for (int rule = 1; rule <= 38; ++rule) EXPECT_EQ(rules.contains(GimmickId{rule}), rule != 21) << rule;
  for (int kind = 1; kind <= 53; ++kind) EXPECT_TRUE(monsters.contains(kind)) << kind;
  EXPECT_EQ(grounds.size(), 15u);
  EXPECT_EQ(fixtures.size(), 11u);
}

TEST_F(Quests, ScriptedScenesFindTheirSquares) {
  const DesignedFloor& first = FloorOf(1, 0);
  EXPECT_EQ(first.room_count, 5);
  EXPECT_EQ(first.monsters.size(), 5u);
  EXPECT_EQ(first.At({5, 18}).room, kCorridor);
  // Rooms are compared with each other, so renumbering them does no harm, but shifting the map
  // would.
  EXPECT_EQ(first.At({5, 17}).room, first.At({5, 15}).room);
  EXPECT_EQ(std::ranges::count(first.monsters, Spot{5, 15}, &PlacedMonster::spot), 1);

  const DesignedFloor& second = FloorOf(1, 1);
  EXPECT_EQ(second.room_count, 3);
  EXPECT_LE(second.monsters.size(), 3u);
  EXPECT_GT(second.At({4, 10}).room, 0);
  EXPECT_GT(second.At({6, 10}).room, 0);

  EXPECT_EQ(FloorOf(100, 2).monsters.front().spot, (Spot{5, 4}));
}

}  // namespace
}  // namespace cd::content
