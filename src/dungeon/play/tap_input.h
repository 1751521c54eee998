// Turning touches into the player's actions.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Reads the frame's touch: a tap is a press and a release on one square, and a press on the player steers.
void TakeTouches(GameController& game);
/// Attacks what stands on the square if it is in reach, and else walks towards it. False when neither can be done.
bool SearchMoveMasu(GameController& game, const Masu& masu);
/// The normal attack at the square in front, even if it is empty.
void SwingInPlace(GameController& game);

/// Switches auto mode off and drops its route.
void AutoModeCancel(GameController& game);
/// Leaves turn-in-place mode.
void ResetDirectionMode(GameController& game);

}  // namespace cd::dungeon
