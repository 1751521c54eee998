// Hits on the player and on the player's decoys and allies, and the monsters' heals. A dying player takes no hit.
#pragma once

#include <cstdint>

#include "dungeon/game_controller.h"
#include "dungeon/hit.h"

namespace cd::dungeon {

/// A monster's hit on the player, or on `object`. Without `other_turn` it ends the monster's action itself (unless the
/// player dies); with it the caller awaits it and goes on.
Routine EnemyAttack(GameController& game, Enemy& enemy, EnemyHit hit, bool other_turn, SpecialObject* object = nullptr);

/// Starts the forced moves by which the player and the monster change squares.
void SwapPlaces(GameController& game, Enemy& enemy);

/// The blast of a trap or an object.
void SpecialDamaged(GameController& game, const EnemyHit& hit);

/// Heals `enemy`, with a log line if `mess`, and ends the action of `healer`, or else its own.
void EnemyHeal(GameController& game, std::int64_t amount, Enemy& enemy, Enemy* healer, bool mess);

}  // namespace cd::dungeon
