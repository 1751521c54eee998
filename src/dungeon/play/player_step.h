// One step of the player: a square, a slide over ice, or auto mode's wandering.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Takes the turn, or opens input again when the step is refused.
void MoveCommand(GameController& game, DirectionCode direction);

/// Queues the route to `target` and takes its first step. False, with nothing done, when there is none.
bool WalkTo(GameController& game, Point target);

/// Turns both the player's facing and the model.
void FacePlayer(GameController& game, DirectionCode direction);

/// True when an awake monster could strike the player on that square.
bool EnemyCheck(const Masu& masu);

}  // namespace cd::dungeon
