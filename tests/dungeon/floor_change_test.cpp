// What the way down to a boss shows, and for how long.
#include "dungeon/play/floor_change.h"

#include "tests/dungeon/play_fixture.h"

namespace cd::dungeon {
namespace {

class FloorChange : public PlayTest {};

// The pan to the boss and his name last four seconds of the game's clock, which the speed button runs five times as
// fast as the player's.
TEST_F(FloorChange, TheBossPanKeepsTheGamesClock) {
  constexpr int kBossQuest = 10;
  constexpr double kPanSeconds = 4.0;
  quest.SetParty({.lv = 30});
  for (const float scale : {1.0f, 5.0f}) {
    quest.Play(kBossQuest);
    quest.engine().time().scale = scale;
    while (!game().on_last_floor()) {
      quest.WaitForTurn();
      FloorUp(game());
    }
    const std::string stage = fmt::format("STAGE {}/{}", game().floor_count(), game().floor_count());
    quest.WaitFor(stage);
    quest.WaitUntil([&] { return !quest.Sees(stage); }, "the curtain to open");
    const Time& time = quest.engine().time();
    const double game_start = time.now();
    const double real_start = time.real();
    quest.WaitFor("BossName");
    quest.WaitUntil([&] { return !quest.Sees("BossName"); }, "the boss's name to go");
    EXPECT_NEAR(time.now() - game_start, kPanSeconds, 0.05) << scale;
    EXPECT_NEAR(time.real() - real_start, kPanSeconds / scale, 0.05) << scale;
    EXPECT_TRUE(game().turn.input_ok);
    quest.Reopen();
  }
}

}  // namespace
}  // namespace cd::dungeon
