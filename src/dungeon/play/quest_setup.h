// Setting the quest up, and opening play.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Asks for the quest's set-up (from `game.resumed`, if there is one), which ends by starting CreateLoad.
void Retry(GameController& game);

/// Called when the tip panel has closed.
void StartPlay(GameController& game);

}  // namespace cd::dungeon
