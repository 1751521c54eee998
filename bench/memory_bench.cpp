// The peak of memory through a five-floor quest, and its growth over a hundred quests. The figures include the server,
// which the driver runs in the same process.
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "bench/measure.h"
#include "dungeon/play/auto_mode.h"
#include "dungeon/play/floor_change.h"
#include "engine/render/renderer.h"
#include "tests/support/quest_driver.h"

namespace cd {
namespace {

constexpr double kMebibyte = 1 << 20;
/// It lends its monsters and the size of its floors.
constexpr int kQuest = 98;

double ResidentMib() {
  long size = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / kMebibyte;
}

double PeakMib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024 / kMebibyte;
}

void PlayQuest(test::QuestDriver& quest, Window& window, int seconds_a_floor) {
  quest.Choose(kQuest);
  quest.data().dungeon_info.floor_info = "0,0,0,0,0";
  quest.data().dungeon_info.floor_detail = "0,1,2,3,4,5";
  quest.data().dungeon_info.enemy_rank = 1;
  quest.Open();
  quest.CloseTip();
  dungeon::GameController& game = quest.game();
  while (true) {
    for (int second = 0; second < seconds_a_floor && !game.progress.cleared; ++second) {
      game.player.player_hp = game.player.player_hp_max;
      if (!game.autoplay.automode) AutoMode(game);
      quest.Wait(1.0f);
      quest.engine().Get<Renderer>().Draw(window);
    }
    if (game.on_last_floor()) return;
    if (game.autoplay.automode) AutoMode(game);
    quest.WaitForTurn();
    if (!game.on_last_floor()) FloorUp(game);
    quest.WaitForTurn();
  }
}

void Measure(Window& window) {
  test::QuestDriver quest;
  quest.SetParty({.lv = 50, .concepts = {{14}, {3}, {4}, {20}, {30}}});
  PlayQuest(quest, window, 15);
  fmt::print("rss_mib={:.0f}\n", PeakMib());
  double at_tenth = 0;
  for (int played = 2; played <= 100; ++played) {
    PlayQuest(quest, window, 2);
    if (played == 10) at_tenth = ResidentMib();
  }
  fmt::print("rss_growth_mib={:.1f}\n", ResidentMib() - at_tenth);
}

}  // namespace
}  // namespace cd

int main() { return cd::OnSoftwareRenderer(cd::Measure); }
