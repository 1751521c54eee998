// Generating, building and populating a 30 x 30 floor of the real scene, with its bundles loaded.
#include "bench/measure.h"
#include "dungeon/floors/floor_building.h"
#include "dungeon/floors/floor_switch.h"
#include "dungeon/floors/floor_view.h"
#include "dungeon/play/hp_slider.h"
#include "tests/support/quest_driver.h"

namespace cd::dungeon {
namespace {

void DiscardLastFloor(GameController& game) {
  const FloorController& floor = *game.fcon.back();
  for (const Enemy* enemy : floor.enemies) Destroy(enemy->hps);
  for (const SpecialObject* object : floor.sp_objs) Destroy(object->hps);
  Destroy(floor.holder);
  floor.holder->SetActive(false);
  GetFloorInfo(game, 0);
  game.fcon.pop_back();
}

/// Tiles are made when they are first seen, so this also shows the floor and makes those around the player.
double BuildFloorMs() {
  test::QuestDriver quest;
  quest.Choose(2);
  DungeonField& info = quest.data().dungeon_info;
  info.floor = 30;
  info.room = 6;
  info.enemy = 2;
  info.gimmick = "1,3,7,8,32";
  quest.Open();
  quest.CloseTip();

  GameController& game = quest.game();
  std::vector<double> times;
  for (int run = 0; run < 500; ++run) {
    times.push_back(Milliseconds([&game] {
      game.data.playdungeon[0] = ToText(GenerateFloor(game.plan.generator, game.random()));
      if (game.Start(FirstCreate(game, 0)).running()) throw std::runtime_error("a bundle was not loaded");
      GetFloorInfo(game, static_cast<int>(game.fcon.size()) - 1);
      game.floor().holder->GetInChildren<FloorView>()->LateUpdate();
    }));
    DiscardLastFloor(game);
    quest.Step();
  }
  return Median(times);
}

}  // namespace
}  // namespace cd::dungeon

int main() { fmt::print("floor_ms={:.2f}\n", cd::dungeon::BuildFloorMs()); }
