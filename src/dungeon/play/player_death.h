// The player's death, and the ways back from it.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Starts the death, unless one is running: counts it in `deaths`, releases the player's forced move and calls off
/// every hand-back that is owed. The revival opens the next player phase.
void PlayerDeath(GameController& game);

/// Asks, and then buys a revival from the server.
void Continue(GameController& game);
/// Asks, and then ends in the game over.
void Retire(GameController& game);

}  // namespace cd::dungeon
