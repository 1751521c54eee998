// Using the carried items.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Uses the item in that slot, if there is one and input is open.
void UseItem(GameController& game, int slot);
/// Marks the squares that it would reach.
void CheckItem(GameController& game, int slot);

}  // namespace cd::dungeon
