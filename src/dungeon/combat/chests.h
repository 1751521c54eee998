// Opening a chest.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Gives the player its concept or its souls, and takes it away.
void OpenChest(GameController& game, SpecialObject& chest);

}  // namespace cd::dungeon
