// Auto mode, which plays the player's turns, and the speed-up.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// The button: it can always switch auto mode off, but on only in the player phase.
void AutoMode(GameController& game);
/// One decision.
void AutoModeMove(GameController& game);
/// Chooses the exit of the player's room that auto mode explores.
void RouteSelect(GameController& game);

/// Switches the time scale between 1 and 5.
void SpeedUp(GameController& game);

}  // namespace cd::dungeon
