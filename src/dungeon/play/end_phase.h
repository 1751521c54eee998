// The last phase of a turn: spikes, the buffs' countdown, the snapshot, and whatever comes next.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Ends in the player phase, the next step of a route, auto mode's next action, a floor change or the player's death.
Routine EndPhaseLoad(GameController& game);

}  // namespace cd::dungeon
