// Carrying a monster's special attack to the squares of its shape, one hit after another. Monsters are never hit.
#pragma once

#include <vector>

#include "dungeon/game_controller.h"
#include "dungeon/hit.h"

namespace cd::dungeon {

/// Along its facing, over the player, up to and including the first blocked square.
Routine LongRangeAttack(GameController& game, Enemy& enemy, int range, EnemyHit hit);
/// The neighbours in a pattern that is written for facing up.
Routine RoundAttack(GameController& game, Enemy& enemy, std::vector<DirectionCode> pattern, EnemyHit hit);
/// Its room and the exits; in a corridor, its neighbours.
Routine EntireAttack(GameController& game, Enemy& enemy, EnemyHit hit);
/// The squares that it marked, whoever stands there now.
Routine TargetAttack(GameController& game, Enemy& enemy, EnemyHit hit);
/// Dashes along its facing and hits the first thing in the way.
Routine LongMoveAttack(GameController& game, Enemy& enemy, int range, EnemyHit hit);

// Kindnesses to the player, who must stand straight in front.
void LongRangeHeal(GameController& game, const Enemy& enemy, std::int64_t amount);
void LongRangeBuf(GameController& game, const Enemy& enemy, StatusId type, int turn);

}  // namespace cd::dungeon
