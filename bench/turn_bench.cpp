// turns_per_s: auto mode at the fast speed with no drawing, counted while the floor has 20 monsters or more.
// turn_ms_floors1, turn_ms_floors100: a turn in a quest of one floor and in one of a hundred, which should cost the
// same, since a turn's work is that of the floor in play.
// quit_ms_floors1, quit_ms_floors100: the game's work for saving the quest as the app quits, after a few turns on the
// last floor since the app was last paused; it should not grow with the floors either, since only the floor in play
// has changed since that save.
// save_ms, save_worst_ms: how long the game waits for one small save to reach the file, the median and the longest of
// 200; a busy disk shows in the second.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "bench/measure.h"
#include "dungeon/play/auto_mode.h"
#include "dungeon/play/floor_change.h"
#include "dungeon/play/quest_snapshot.h"
#include "engine/core/text.h"
#include "tests/support/quest_driver.h"

namespace cd {
namespace {

constexpr int kMostFrames = 20'000;

/// Quest 2's floors, but larger and with more monsters, and `floors` of them when that is given.
void Generate(test::QuestDriver& quest, std::optional<int> floors = std::nullopt) {
  quest.Choose(2);
  DungeonField& info = quest.data().dungeon_info;
  info.floor = 30;
  info.room = 7;
  info.enemy = 4;
  if (!floors) return;
  info.floor_info = Join(std::vector(*floors, 0));
  info.floor_detail = "0," + Join(std::vector(*floors, 1));
}

double TurnsPerSecond(test::QuestDriver& quest) {
  constexpr int kTurns = 4000;
  constexpr int kMonsters = 20;
  std::chrono::duration<double> spent{};
  int turns = 0;
  while (turns < kTurns) {
    Generate(quest);
    quest.Open();
    quest.CloseTip();
    dungeon::GameController& game = quest.game();
    if (quest.engine().time().scale == 1.0f) SpeedUp(game);

    const dungeon::FloorController& floor = game.floor();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kMostFrames && &game.floor() == &floor && floor.enemies.size() >= kMonsters; ++frame) {
      game.player.player_hp = game.player.player_hp_max;
      if (!game.autoplay.automode) AutoMode(game);
      quest.Step();
    }
    spent += std::chrono::steady_clock::now() - start;
    turns += floor.turn_count;
  }
  return turns / spent.count();
}

/// This thread's processor time: the game's work, without the server's or the waits for it.
double WorkMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The game's work for a turn of auto mode on the floor in play, over `turns` turns or until it leaves the floor.
double MsPerTurn(test::QuestDriver& quest, int turns) {
  dungeon::GameController& game = quest.game();
  const dungeon::FloorController& floor = game.floor();
  const int first = floor.turn_count;
  const double start = WorkMs();
  // Up to the end of the last turn played: the frames after it, once the player has reached the goal of the last floor
  // and the quest is ending, are no turn's work.
  double end = start;
  for (int frame = 0; frame < kMostFrames && &game.floor() == &floor && floor.turn_count < first + turns; ++frame) {
    game.player.player_hp = game.player.player_hp_max;
    if (!game.autoplay.automode) AutoMode(game);
    const int before = floor.turn_count;
    quest.Step();
    if (floor.turn_count != before) end = WorkMs();
  }
  const double spent = end - start;
  if (game.autoplay.automode) AutoMode(game);
  return spent / std::max(1, floor.turn_count - first);
}

/// A turn in a quest of one floor, and on the last floor of a quest of a hundred.
void TurnsAtDepth(test::QuestDriver& quest) {
  constexpr int kTurns = 100;
  constexpr int kTurnsBeforeQuitting = 5;
  for (const int floors : {1, 100}) {
    Generate(quest, floors);
    quest.Open();
    quest.CloseTip();
    dungeon::GameController& game = quest.game();
    if (quest.engine().time().scale == 1.0f) SpeedUp(game);
    while (!game.on_last_floor()) {
      quest.WaitForTurn();
      FloorUp(game);
    }
    quest.WaitForTurn();
    dungeon::SuspendQuest(game);
    MsPerTurn(quest, kTurnsBeforeQuitting);
    const double start = WorkMs();
    dungeon::SuspendQuest(game);
    const double quit = WorkMs() - start;
    fmt::print("turn_ms_floors{}={:.3f}\n", floors, MsPerTurn(quest, kTurns));
    fmt::print("quit_ms_floors{}={:.2f}\n", floors, quit);
  }
}

void Saves(test::QuestDriver& quest) {
  constexpr int kSaves = 200;
  SaveStore& save = quest.services().platform.save;
  std::vector<double> waits;
  for (int value = 0; value < kSaves; ++value) waits.push_back(Milliseconds([&] { save.Save("bench", value); }));
  save.Delete("bench");
  fmt::print("save_ms={:.3f}\nsave_worst_ms={:.2f}\n", Median(waits), std::ranges::max(waits));
}

}  // namespace
}  // namespace cd

int main() {
  cd::test::QuestDriver quest;
  quest.SetParty({.lv = 30});
  fmt::print("turns_per_s={:.0f}\n", cd::TurnsPerSecond(quest));
  cd::TurnsAtDepth(quest);
  cd::Saves(quest);
}
