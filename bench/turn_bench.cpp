// turns_per_s: auto mode at the fast speed with no drawing, counted while the floor has 20 monsters or more.
#include <chrono>

#include "dungeon/play/auto_mode.h"
#include "tests/support/quest_driver.h"

int main() {
  using namespace cd;
  constexpr int kTurns = 4000;
  constexpr int kMonsters = 20;
  constexpr int kMostFrames = 20'000;

  test::QuestDriver quest;
  quest.SetParty({.lv = 30});
  std::chrono::duration<double> spent{};
  int turns = 0;
  while (turns < kTurns) {
    quest.Choose(2);
    DungeonField& info = quest.data().dungeon_info;
    info.floor = 30;
    info.room = 7;
    info.enemy = 4;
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
  fmt::print("turns_per_s={:.0f}\n", turns / spent.count());
}
