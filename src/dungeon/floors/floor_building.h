// Building all floors of the quest, anew or from the snapshot.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Builds them one by one, makes the current one ready and clears `Data::nowload`. The quest's set-up ends with it.
Routine CreateLoad(GameController& game);

/// Builds floor `num` from `Data::playdungeon`, adds it to `fcon` and parks it.
Routine FirstCreate(GameController& game, int num);

}  // namespace cd::dungeon
