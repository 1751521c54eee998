// The special objects' acts and moves, which only the ally makes use of.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Ends in one SpTurnNext.
Routine Turn(GameController& game, SpecialObject& object);
/// Makes the recorded step. Ends in one SpTurnEnd.
void MoveCommand(GameController& game, SpecialObject& object);

/// Moves the ally one square as a forced move, so that the player can take its place.
void PositionChange(GameController& game, SpecialObject& object, DirectionCode direction);

/// Adds the monsters that the ally can see to those that it knows of.
void SearchEnemy(const FloorController& floor, SpecialObject& ally);

}  // namespace cd::dungeon
