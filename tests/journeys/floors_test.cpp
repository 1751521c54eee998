/*
 * Plays whole quest floors through QuestDriver and checks what is lit, which enemies are visible
 * and which texts are shown. A test either starts a floor at once with Play or takes the longer
 * way of choosing and opening a quest, which passes the loading tip. Floors drawn as rows of
 * characters fix the layout, while catalogue quests supply the tile sets and the boss floor.
 */
#include <gtest/gtest.h>

#include "dungeon/floors/floor_switch.h"
#include "dungeon/floors/visibility.h"
#include "dungeon/play/vitals.h"
#include "tests/support/quest_driver.h"

namespace cd::test {
namespace {

using namespace dungeon;

TEST(FloorsJourney, TipThenPlay) {
  QuestDriver quest;
  // Only the tip that states a price, which it takes from the rules.
  MasterTable& tips = quest.data().scenario_data;
  // With a single row left in the table, the tip on show can only be this one.
  tips = {tips.at(53)};
  quest.Choose(3);
  quest.Open();
  quest.TapAt(kDesignSize / 2.0f);
  EXPECT_TRUE(quest.Sees("Now Loading"));
  quest.WaitFor("Tap Next");
  quest.Wait(3.0f);
  EXPECT_TRUE(quest.Sees("倒れてもジェム10個で続きができる。")) << testing::PrintToString(quest.ShownTexts());
  quest.Shot("tip");
  EXPECT_FALSE(quest.Sees("Minimap"));

  quest.CloseTip();
  EXPECT_TRUE(quest.game().turn.input_ok);
  quest.Shot("first-floor");
  GetStatus(quest.game(), StatusId::AllMap, 0, 0);
  FloorMap(quest.game());
  EnemyMap(quest.game());
  SpMap(quest.game());
  quest.Wait(2.0f);
  quest.Shot("whole-map");
}

TEST(FloorsJourney, SquaresAndDarkness) {
  const DrawnFloor drawn{.rows = {"#########",  //
                                  "#.......#",  //
                                  "#.......#",  //
                                  "####,####",  //
                                  "####,####",  //
                                  "#.C...H.#",  //
                                  "#._~^!*.#",  //
                                  "#.NSPGR.#",  //
                                  "#.?x.>T.#",  //
                                  "#..B@.a.#",  //
                                  "#.......#",  //
                                  "#########"},
                         .monsters = {{'a', 1}}};
  QuestDriver quest;
  quest.Play({drawn, drawn});
  quest.Shot("special-squares");
  // Squares count from the top left, so {4, 4} is the corridor square that touches the lower room
  // with the '@', and {4, 3} is the one beyond it.
  EXPECT_FALSE(quest.floor().At({4, 4})->shadow) << "an exit is lit with its room";
  EXPECT_TRUE(quest.floor().At({4, 3})->shadow);

  const DrawnFloor passage{
      .rows = {"#######", "#..a..#", "#.....#", "###,###", "###,###", "###,###", "#..@..#", "#######"},
      .monsters = {{'a', 1}}};
  quest.Play({passage});
  quest.TapSquare({3, 4});
  // Reaching the square is not enough: the turn must also have come back to the player before the
  // shot.
  quest.WaitUntil([&] { return quest.floor().pos() == Point{3, 4} && quest.game().turn.input_ok; }, "the corridor");
  quest.Wait(1.0f);
  quest.Shot("corridor");
  EXPECT_FALSE(quest.floor().enemies[0]->visible);
}

TEST(FloorsJourney, EveryTileSet) {
  QuestDriver quest;
  std::set<int> seen;
  for (const content::Quest& entry : quest.server().catalog().quests) {
    // The order of the two tests matters: a quest without a generated first floor is skipped
    // before its scenery goes into the set, so it cannot use up a tile set.
    if (entry.floors[0][0] != content::kGeneratedFloor || !seen.insert(entry.scenery[0]).second) continue;
    quest.Play(entry.id);
    quest.Wait(1.0f);
    quest.Shot(fmt::format("quest-{}", entry.id));
  }
  EXPECT_EQ(seen.size(), 8U);
}

TEST(FloorsJourney, BossFloor) {
  QuestDriver quest;
  quest.Play(5);
  GameController& game = quest.game();
  SetFloorInfo(game, 0);
  // The assignment inside the argument also moves the progress to the last floor; of 10 floors
  // that is index 9.
  GetFloorInfo(game, game.progress.now_floor = game.floor_count() - 1);
  quest.Wait(1.0f);
  quest.Shot("designed");
  EXPECT_TRUE(quest.floor().enemies.at(0)->Boss());
}

}  // namespace
}  // namespace cd::test
