// Turning touches into the player's actions.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Switches auto mode off and drops its route.
void AutoModeCancel(GameController& game);
/// Leaves turn-in-place mode.
void ResetDirectionMode(GameController& game);

}  // namespace cd::dungeon
