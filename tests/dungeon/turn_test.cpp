/*
 * Tests how a turn is counted and what ends with it, what the message log shows, and how auto mode
 * plays by itself. The Turns tests act by swinging in place or walking, wait until the turn is
 * over and then read the counters, statuses and log. The AutoPlay tests switch auto mode on and
 * let it choose the actions, then check where it stopped and whether it is still on. Both work on
 * small drawn floors, with HP, items or statuses set by hand first.
 */
#include <gmock/gmock.h>

#include "dungeon/play/auto_mode.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/tap_input.h"
#include "dungeon/play/vitals.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/dungeon/play_fixture.h"

namespace cd::dungeon {
namespace {

class Turns : public PlayTest {
 protected:
  // Spends an action without leaving the square, then waits, so that the caller reads a finished
  // turn.
  void Pass() {
    SwingInPlace(game());
    quest.WaitForTurn();
  }
};

TEST_F(Turns, EveryActionIsOneTurnAtEitherSpeed) {
  Play({"a....a", "..@k..", "a.B..a"});
  // Enough HP to live through twelve turns among the monsters. The check at the end that some of
  // it was lost proves that they did attack.
  player().player_hp = player().player_hp_max = 5000;
  for (int turn = 1; turn <= 12; ++turn) {
    if (turn == 4) SpeedUp(game());
    Pass();
    quest.Wait(0.5f);
    // These stop the test at the first wrong turn, as a lost or doubled one would make all later
    // counts wrong too.
    ASSERT_EQ(floor().turn_count, turn);
    ASSERT_EQ(game().data.animating, 0);
    ASSERT_FALSE(game().data.eturn);
  }
  EXPECT_LT(player().player_hp, 5000);
}

// The status is given anew before each of the two swings. Afterwards it is used up, no turn has
// been counted and the monster has not left column 5.
TEST_F(Turns, ExtraActionsLeaveTheMonstersStanding) {
  Play({"@...a"});
  GetStatus(game(), StatusId::TripleAction, 0, 2);
  Pass();
  GetStatus(game(), StatusId::TripleAction, 0, 2);
  Pass();
  EXPECT_FALSE(player().Has(StatusId::TripleAction));
  EXPECT_EQ(floor().turn_count, 0);
  EXPECT_EQ(floor().enemies.front()->pos(), (Point{5, 1}));
}

// With a maximum of 1000 the two regenerations give 60 HP together, from 500 to 560. They last one
// turn and leave MaxHp100 as the one status. When that ends, the maximum falls back to its first
// value and takes the HP above it away.
TEST_F(Turns, BuffsRunOutAndTakeTheirMaximumHpWithThem) {
  Play({"@."});
  const std::int64_t base = player().player_hp_max;
  player().player_hp_max = 1000;
  player().player_hp = 500;
  GetStatus(game(), StatusId::MaxHp100, 2, 0);
  GetStatus(game(), StatusId::Regen, 1, 0);
  GetStatus(game(), StatusId::RegenLarge, 1, 0);
  Pass();
  EXPECT_EQ(player().player_hp, 560);
  EXPECT_EQ(player().status.size(), 1u);
  Pass();
  EXPECT_EQ(player().player_hp_max, base);
  EXPECT_EQ(player().player_hp, base);
}

// An interval of -2 works like 2: nothing after the first turn, a marker after the second.
TEST_F(Turns, ANegativeIntervalSpawnsToo) {
  Play({"@..."});
  game().rules.enemy_pop_turn = -2;
  Pass();
  EXPECT_TRUE(floor().sp_objs.empty());
  Pass();
  ASSERT_EQ(floor().sp_objs.size(), 1u);
  EXPECT_EQ(floor().sp_objs.front()->type, SpecialObjectType::EnemyPresage);
}

// Of line0 to line9 the last seven are line3 to line9. Walking a step clears the window, but the
// log itself still holds line0.
TEST_F(Turns, TheLogWindowShowsTheTurnsLastSevenLines) {
  Play({"@."});
  for (int line = 0; line < 10; ++line) MessageLog(game(), fmt::format("line{}", line));
  quest.Step();
  EXPECT_TRUE(quest.Sees("line3"));
  EXPECT_FALSE(quest.Sees("line2"));
  Go({2, 1});
  EXPECT_FALSE(quest.Sees("line9"));
  EXPECT_TRUE(quest.Logged("line0"));
}

TEST_F(Turns, TheFullLogSaysWhenItIsEmptyAndOpensOnItsNewestLine) {
  Play({"@."});
  quest.Tap("ログ");
  quest.Wait(0.5f);
  EXPECT_TRUE(quest.Sees("まだログはありません。"));
  quest.Tap("Close");

  // Lines that wrap make rows of several heights, and more of them than the window keeps.
  for (int line = 0; line < 40; ++line) {
    MessageLog(game(),
               fmt::format("line{} <color=#ff0000>スライム</color>に長い長い長い長い長い長い長い長い長い長い長い"
                           "長い長い長い長い一撃を与えた！",
                           line));
  }
  quest.Tap("ログ");
  quest.Wait(0.5f);
  EXPECT_FALSE(quest.Sees("まだログはありません。"));
  const ScrollView& list = *quest.engine().root().FindDescendant("FullLog")->GetInChildren<ScrollView>();
  std::vector<const Text*> rows;
  for (const Node& row : list.content().children()) rows.push_back(row.GetInChildren<Text>());
  ASSERT_EQ(rows.size(), 30U);
  EXPECT_THAT(rows.front()->text(), testing::StartsWith("line10 "));
  const Bounds shown = list.widget().ScreenBounds();
  const Bounds newest = WidgetOf(rows.back()->node()).ScreenBounds();
  // The newest row must lie within the visible height at both ends, which fails if the list opens
  // at its top or stops short of its end.
  EXPECT_GE(newest.min.y, shown.min.y);
  EXPECT_LE(newest.max.y, shown.max.y);
}

// The log names what was really restored, not what was offered: 3 missing and 5 offered gives 3.
// With nothing missing an ordinary heal logs no line, while a full heal still does.
TEST_F(Turns, AHealLogsWhatItRestored) {
  Play({"@."});
  const struct {
    std::int64_t missing;
    std::int64_t amount;
    std::optional<std::string> line;
  } cases[] = {{0, 5, std::nullopt},
               {3, 5, "HPを<color=#00ff00>3</color>回復した！"},
               {8, 5, "HPを<color=#00ff00>5</color>回復した！"},
               {0, kFullHeal, "HPを<color=#00ff00>全回復</color>した！"}};
  for (const auto& [missing, amount, line] : cases) {
    player().player_hp = player().player_hp_max - missing;
    // The whole log is compared below, so lines of the case before must be gone.
    game().log.message_logs.clear();
    Heal(game(), amount, /*lv_bonus=*/false);
    EXPECT_EQ(game().log.message_logs, line ? std::vector{*line} : std::vector<std::string>{}) << missing;
    EXPECT_EQ(player().player_hp, std::min(player().player_hp_max, player().player_hp_max - missing + amount));
  }
}
class AutoPlay : public PlayTest {};

TEST_F(AutoPlay, FightsCollectsAndStopsOnTheNextFloor) {
  quest.SetParty({.lv = 20});
  quest.Play({Walled({"@.a##...", "...,,..>", "T..##..."}), Walled({"@..>"})});
  // Taken before auto mode starts, because floor() means the second floor by the time the first
  // one is checked.
  const FloorController& first = floor();
  AutoMode(game());
  quest.WaitFor("STAGE 2/2", 60.0f);
  quest.WaitForTurn();
  EXPECT_TRUE(first.enemies.empty());
  EXPECT_TRUE(quest.Logged("を手に入れた！"));
  EXPECT_FALSE(game().autoplay.automode);
}

TEST_F(AutoPlay, UsesTheSmallestRemedyAndGivesUpInARoomWithoutExits) {
  Play({"@."});
  GetBelongings(game(), ItemId::HealFull, 1);
  GetBelongings(game(), ItemId::Heal15, 1);
  // SetHp takes a change, not a total: with a maximum of 200 this is -80, two fifths of it.
  SetHp(game(), -player().player_hp_max * 2 / 5);
  AutoMode(game());
  quest.WaitForTurn();
  // The smaller item is used and the full heal is kept. With no exit to go to, auto mode then
  // switches itself off.
  EXPECT_EQ(player().belongings, std::vector{ItemId::HealFull});
  EXPECT_FALSE(game().autoplay.automode);
}

TEST_F(AutoPlay, StopsAtLowHpUnlessItWasStartedThere) {
  quest.Play({Walled({"@^....>"}), Walled({"@>"})});
  // Leaves one HP more than a fifth of the maximum: 41 of 200. The lava on the first step takes
  // the player below that, so auto mode stops at (2, 1). Started again there, it goes on to the
  // next floor.
  SetHp(game(), player().player_hp_max / 5 + 1 - player().player_hp);
  AutoMode(game());
  quest.WaitForTurn();
  EXPECT_TRUE(quest.Logged("オートモードを解除しました。"));
  EXPECT_EQ(floor().pos(), (Point{2, 1}));
  AutoMode(game());
  quest.WaitFor("STAGE 2/2");
}

// The second call switches off what the first one started. The step already begun is finished, and
// the rest of the way to the stairs is dropped.
TEST_F(AutoPlay, SwitchingOffLeavesNoRouteBehind) {
  Play({"@.......>"});
  AutoMode(game());
  AutoMode(game());
  quest.WaitForTurn();
  EXPECT_EQ(floor().pos(), (Point{2, 1}));
}

// Only the own square, the auto button, the stairs, low HP and a route that fails end it; the speed button does not.
TEST_F(AutoPlay, GoesOnWhileTheSpeedButtonIsTapped) {
  Play({"@.......>"});
  quest.Tap("オート");
  ASSERT_TRUE(game().autoplay.automode);
  // The first tap raises the time scale to 5 and the second brings it back to 1.
  for (const float scale : {5.0f, 1.0f}) {
    quest.Tap("倍速");
    EXPECT_TRUE(game().autoplay.automode) << scale;
    EXPECT_EQ(quest.engine().time().scale, scale);
  }
  // Nor does a finger that falls between two buttons of the row.
  const Vec2 log = quest.PointOf("ログ");
  quest.TapAt((log + quest.PointOf("倍速")) / 2.0f);
  EXPECT_TRUE(game().autoplay.automode);
}

// A chaser that is pinned never arrives, so auto mode has to wait for it over many turns. A single
// step may pass two of them at most, or the frame would be held up by the waiting.
TEST_F(AutoPlay, GivesTheFrameBackWhileItWaitsForAPinnedChaser) {
  Play({"@.a"});
  Enemy& chaser = *floor().enemies.front();
  chaser.chase = ChaseState::Chasing;
  chaser.bad_status.push_back(BadStatusId::Pinned);
  chaser.effects.emplace_back();
  AutoMode(game());
  quest.Step();
  EXPECT_LE(floor().turn_count, 2);
}

}  // namespace
}  // namespace cd::dungeon
