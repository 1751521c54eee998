// Whether an actor is seen, and the clearing away of what it has put in the scene.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Shows or hides its model and its HP bar.
void MeshOnOff(Actor& actor, bool shown);
/// Allows or forbids its HP bar, which is drawn only while the actor is visible too.
void InFloor(Actor& actor, bool shown);
/// Shows it if it can be seen from `viewpoint`, or else from the player's square and room; hides it otherwise.
void PositionCheck(GameController& game, Actor& actor, const Masu* viewpoint = nullptr);

/// Removes its warning markers and its charging effect.
void DeleteOmen(Actor& actor);
/// Halts its body and releases its forced move. Its routines end with the controller's.
void StopCommand(Actor& actor);

}  // namespace cd::dungeon
