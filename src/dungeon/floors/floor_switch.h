// Parking a floor, and making one current.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Parks floor `num`: hides it and its actors' HP bars. Its state stays in its FloorController.
void SetFloorInfo(GameController& game, int num);

/// Makes floor `num` current, shows it and readies it for play, which opens input.
void GetFloorInfo(GameController& game, int num);

}  // namespace cd::dungeon
