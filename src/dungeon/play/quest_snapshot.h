// The copy of the quest from which it can be resumed.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Builds `game.snapshot` from every floor and the player.
void PrepareSaveQuest(GameController& game);

}  // namespace cd::dungeon
