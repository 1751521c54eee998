/*
 * Plays out the hero's death on small drawn floors and checks what is left once it has run: the
 * health after a revival, whose turn it is, what is saved, and whether input is open. Health is
 * brought down first and the death is then started by a direct call, a forced move or a monster's
 * blow. Turn state, status effects and the save are shared between these steps, so each test waits
 * for the turn or the clock before it reads them.
 */
#include "data/quest_save.h"
#include "dungeon/play/player_death.h"
#include "dungeon/play/player_motion.h"
#include "dungeon/play/player_step.h"
#include "dungeon/play/tap_input.h"
#include "dungeon/play/vitals.h"
#include "tests/dungeon/play_fixture.h"

namespace cd::dungeon {
namespace {

class Death : public PlayTest {
 protected:
  void Die() {
    // SetHp takes a change, not a new value, so the negated health lands on exactly 0.
    SetHp(game(), -player().player_hp);
    PlayerDeath(game());
  }
};

TEST_F(Death, RevivalsAreSpentWeakestFirstAndOneAtATime) {
  quest.SetParty({.chara = std::to_underlying(Chara::Myarudo)});
  Play({"@."});
  player().player_hp_max = 101;
  for (const StatusId buff : {StatusId::Revive100, StatusId::Revive75, StatusId::Revive50, StatusId::Revive25}) {
    GetStatus(game(), buff, 0, 1);
  }
  // With a maximum of 101 the shares are cut down, not rounded: 75.75 becomes 75. The last 1 comes
  // after all four statuses are spent. If the repeated call used up a revival as well, 50 would
  // show where 25 is due.
  for (const int hp : {25, 50, 75, 101, 1}) {
    Die();
    // As when one blast sets off another.
    PlayerDeath(game());
    quest.WaitForTurn();
    EXPECT_EQ(player().player_hp, hp);
  }
  Die();
  quest.Wait(3.0f);
  EXPECT_TRUE(game().turn.deathing);
}

TEST_F(Death, AtTheEndOfAForcedMoveItLeavesNothingHeld) {
  Play({"@^."});
  GetStatus(game(), StatusId::Revive100, 0, 1);
  SetHp(game(), 1 - player().player_hp);
  Moved(game(), DirectionCode::Right, 1, 0.5f);
  quest.WaitUntil([this] { return game().turn.deathing; }, "the death");
  quest.WaitForTurn();
  // A count left above zero here would mean the interrupted move still holds the game.
  EXPECT_EQ(game().data.animating, 0);
  Go({3, 1});
  EXPECT_EQ(floor().turn_count, 1);
}

TEST_F(Death, InTheMonstersPhaseItHandsOneTurnBack) {
  Play({"a@a", ".a."});
  player().player_hp_max = 5000;
  GetStatus(game(), StatusId::Revive100, 0, 1);
  SetHp(game(), 1 - player().player_hp);
  for (Enemy* enemy : floor().enemies) enemy->chase = ChaseState::Chasing;
  while (!quest.Logged("は蘇った！")) {
    SwingInPlace(game());
    quest.WaitForTurn();
    // Ends the test if no revival comes, since the loop has no other limit.
    ASSERT_LT(floor().turn_count, 5);
  }
  const int turns = floor().turn_count;
  quest.Wait(3.0f);
  // Still full after three seconds, so no monster went on striking after the revival. The next
  // swing must then add exactly one turn.
  EXPECT_EQ(player().player_hp, 5000);
  SwingInPlace(game());
  quest.WaitForTurn();
  EXPECT_EQ(floor().turn_count, turns + 1);
}

TEST_F(Death, AQuestLeftWhileDyingIsForgottenUntilTheAppReturns) {
  Play({"@."});
  Die();
  quest.engine().Pause();
  EXPECT_FALSE(LoadQuestSnapshot(quest.data()));
  quest.engine().Resume();
  EXPECT_TRUE(LoadQuestSnapshot(quest.data()));
}

TEST_F(Death, RetiringStopsARouteBehindThePanel) {
  Play({"@..........."});
  WalkTo(game(), {12, 1});
  Retire(game());
  quest.Tap("はい");
  const Point stopped = floor().pos();
  quest.Wait(4.0f);
  // Shows that the route was cut short; a finished walk would make the next check pass for
  // nothing.
  EXPECT_LT(stopped.x, 12);
  EXPECT_EQ(floor().pos(), stopped);
  EXPECT_FALSE(game().turn.input_ok);
}

}  // namespace
}  // namespace cd::dungeon
