// Giving a new monster its values, model and HP bar. It already has its square, room, body and `pi`.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// `spawn.enemy_id` is a row of the enemy table.
void FirstSet(GameController& game, Enemy& enemy, const EnemySpawn& spawn);
/// From a checked record. The floor's objects already stand.
void FirstSet(GameController& game, Enemy& enemy, const EnemyField& record);

}  // namespace cd::dungeon
