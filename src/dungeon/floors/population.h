// Putting the occupants on a new floor, which is the current one and has only its squares.
#pragma once

#include <span>

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// The player, the stairs, monsters, chests, items and blocks on random free room squares. What finds no square is
/// left out.
Routine PopulateAtRandom(GameController& game, bool first_floor);

/// The entries of a designed floor, of which the player's is the first.
Routine PopulateAsArranged(GameController& game, std::span<const Placement> arranges);

}  // namespace cd::dungeon
