// A monster's attack, from its choice to its hit.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// True when it has begun an attack or a charge against the target at `offset`, which then hands the turn back.
bool AttackSelect(GameController& game, Enemy& enemy, Point offset);

/// Makes the attack that is prepared: `next_special_attack`, or else the normal one on `attack_masu`.
Routine Attack(GameController& game, Enemy& enemy);

}  // namespace cd::dungeon
