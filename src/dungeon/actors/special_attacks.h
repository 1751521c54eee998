// The monsters' special attacks: charged on one turn, under a warning, and released on a later one.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// A whole action: begins to charge `attack`, or counts its charge down and at last releases it.
Routine AttackReserve(GameController& game, Enemy& enemy, EnemySpecial attack);

/// Puts the warning of `next_special_attack` on `target_masu`.
void ShowOmen(GameController& game, Enemy& enemy);

/// The effect and the hits of `next_special_attack`, and the hand-back.
Routine ReleaseSpecial(GameController& game, Enemy& enemy);

}  // namespace cd::dungeon
