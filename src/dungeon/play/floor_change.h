// Leaving a floor: the transition to the next one, or the quest's clear.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

void FloorUp(GameController& game);

/// Halts the turn wherever it is: every routine, every move, and input.
void StopAllCommand(GameController& game);

void PlayFloorMusic(const GameController& game);

}  // namespace cd::dungeon
