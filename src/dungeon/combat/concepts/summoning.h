// Putting a mine, a decoy or an ally in front of the player.
#pragma once

#include "dungeon/game_controller.h"
#include "dungeon/slots.h"

namespace cd::dungeon {

/// Says so in the log when the square in front will not do.
void SummonObj(GameController& game, Prefab prefab);

/// True, with a log line, when the floor has its one ally already.
bool RefuseSecondAlly(GameController& game);

}  // namespace cd::dungeon
