// The player's area attacks. Each hits the targets of its shape one after another, stops when the player dies, and
// at its end takes the monsters that it has killed off the floor.
#pragma once

#include <vector>

#include "dungeon/game_controller.h"
#include "dungeon/hit.h"

namespace cd::dungeon {

/// Along the facing; `multi` pierces. It keeps behind a shot that is tracked in `now_range`.
Routine LongRangeAttack(GameController& game, int range, bool multi, Hit hit);
Routine LongRangePointAttack(GameController& game, int range, Hit hit);
/// The neighbours in a pattern that is written for facing up.
Routine RoundAttack(GameController& game, std::vector<DirectionCode> range, Hit hit);
/// The room and its exits, or in a corridor the eight neighbours.
Routine EntireAttack(GameController& game, Hit hit);

/// One random target of the room, or without `target` one random neighbouring square. False when there was none.
Task<bool> EntireRandomAttack(GameController& game, bool target, Hit hit);

/// Shows the effect on every target of EntireAttack at once.
void EntireAttackEffect(GameController& game, Effect hit_effect);

}  // namespace cd::dungeon
