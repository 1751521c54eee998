// The swing at the square in front.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// The player's own swing, with input already shut; `atk_btn` swings even at nothing. Ends in EnemyTurnStart, or opens
/// input again when it is refused.
Routine AttackAnim(GameController& game, bool atk_btn);

/// The same in the enemy phase, facing the monster that has just hit. It ends that monster's action.
Routine CounterAttack(GameController& game, Enemy& attacker);

}  // namespace cd::dungeon
