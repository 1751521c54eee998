// What a square does to the player who arrives on it.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Runs at the end of every move of the player, and closes it.
void Reset(GameController& game);

/// False while the quest's rules keep the stairs shut.
bool StairsWork(const GameController& game);

/// The blow of spikes or of an exploding panel. False, with the death begun, when it kills.
bool SurviveFloorBlow(GameController& game);

}  // namespace cd::dungeon
