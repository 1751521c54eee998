// turns_per_s: auto mode at the fast speed with no drawing, counted while the floor has 20 monsters or more.
// turn_ms_floor1, turn_ms_floor100: a turn on the first floor of a quest and on its hundredth, which should cost the
// same, since a turn's work is that of the floor in play.
#include <chrono>

#include "dungeon/play/auto_mode.h"
#include "dungeon/play/floor_change.h"
#include "engine/core/text.h"
#include "tests/support/quest_driver.h"

namespace cd {
namespace {

constexpr int kMostFrames = 20'000;

void Generate(test::QuestDriver& quest, int floors) {
  quest.Choose(2);
  DungeonField& info = quest.data().dungeon_info;
  info.floor = 30;
  info.room = 7;
  info.enemy = 4;
  info.floor_info = Join(std::vector(floors, 0));
  info.floor_detail = "0," + Join(std::vector(floors, 1));
}

double TurnsPerSecond(test::QuestDriver& quest) {
  constexpr int kTurns = 4000;
  constexpr int kMonsters = 20;
  std::chrono::duration<double> spent{};
  int turns = 0;
  while (turns < kTurns) {
    Generate(quest, 1);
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

/// Auto mode on the floor in play, until it has played `turns` turns or left the floor.
double MsPerTurn(test::QuestDriver& quest, int turns) {
  dungeon::GameController& game = quest.game();
  const dungeon::FloorController& floor = game.floor();
  const int first = floor.turn_count;
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kMostFrames && &game.floor() == &floor && floor.turn_count < first + turns; ++frame) {
    game.player.player_hp = game.player.player_hp_max;
    if (!game.autoplay.automode) AutoMode(game);
    quest.Step();
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;

  if (game.autoplay.automode) AutoMode(game);
  return spent.count() / std::max(1, floor.turn_count - first);
}

void TurnsAtDepth(test::QuestDriver& quest) {
  constexpr int kFloors = 100;
  constexpr int kTurns = 100;
  Generate(quest, kFloors);
  quest.Open();
  quest.CloseTip();
  dungeon::GameController& game = quest.game();
  SpeedUp(game);
  fmt::print("turn_ms_floor1={:.3f}\n", MsPerTurn(quest, kTurns));
  while (!game.on_last_floor()) {
    quest.WaitForTurn();
    FloorUp(game);
  }
  quest.WaitForTurn();
  fmt::print("turn_ms_floor{}={:.3f}\n", kFloors, MsPerTurn(quest, kTurns));
}

}  // namespace
}  // namespace cd

int main() {
  cd::test::QuestDriver quest;
  quest.SetParty({.lv = 30});
  fmt::print("turns_per_s={:.0f}\n", cd::TurnsPerSecond(quest));
  cd::TurnsAtDepth(quest);
}
