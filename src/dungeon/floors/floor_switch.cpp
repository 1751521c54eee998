/*
 * Hides a floor, or makes one current and shows it. GetFloorInfo leaves the floor that was current
 * before as it is; hiding that one takes a call of SetFloorInfo.
 */
#include "dungeon/floors/floor_switch.h"

#include "dungeon/actors/presence.h"
#include "dungeon/floors/visibility.h"
#include "dungeon/play/battle_display.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

void ShowFloor(FloorController& floor, bool shown) {
  floor.holder->SetActive(shown);
  for (Enemy* enemy : floor.enemies) InFloor(*enemy, shown);
  for (SpecialObject* object : floor.sp_objs) InFloor(*object, shown);
}

void FirstSettings(GameController& game) {
  FloorMesh(game);
  FloorShadow(game);
  RoomLight(game);
  FloorMap(game);
  EnemyMap(game);
  SpMap(game);

  game.turn.input_ok = true;
  game.move.masu_count = 0;
  game.touch.tap_masu = nullptr;
  ResetOrder(game);
  FollowPlayer(game);
  game.progress.createwait = false;
}

}  // namespace

void SetFloorInfo(GameController& game, int num) { ShowFloor(*game.fcon.at(num), false); }

void GetFloorInfo(GameController& game, int num) {
  // Set before the rest, because `game.floor()` and the steps of FirstSettings, which are given
  // just the game, depend on the current floor.
  game.current_floor = game.fcon.at(num).get();
  ShowFloor(game.floor(), true);
  FirstSettings(game);
}

}  // namespace cd::dungeon
