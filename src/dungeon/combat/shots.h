// Effects that fly along a line.
#pragma once

#include "dungeon/game_controller.h"
#include "dungeon/slots.h"

namespace cd::dungeon {

/// Flies over `distance` squares at `speed` seconds each, and ends on arrival. With `range_check` it keeps `now_range`.
Routine EffectOnMove(GameController& game, Effect effect, Vec3 start, Vec3 end, int distance, float speed,
                     bool range_check = false);

}  // namespace cd::dungeon
