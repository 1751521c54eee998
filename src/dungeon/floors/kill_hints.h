// What the tutorial quest says as its monsters fall.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Shows the hint, if there is one, for the number of monsters that are left.
void ShowKillHint(GameController& game);

}  // namespace cd::dungeon
