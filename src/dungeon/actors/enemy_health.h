// A monster's hit points, statuses and death. None of these does anything to a dead monster.
#pragma once

#include <cstdint>

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// A negative amount heals. True when this kills it; the caller then takes it off the floor (floors/removal.h).
bool Damaged(GameController& game, Enemy& enemy, std::int64_t amount);
/// The same, and takes it off the floor itself, with the rewards.
bool Hurt(GameController& game, Enemy& enemy, std::int64_t amount);
/// True, with a log line, when the last boss's shield keeps a blow off.
bool ShieldHolds(GameController& game, const Enemy& enemy);
/// It is dead and gone at once, with its HP bar and markers, without a death. The caller takes it off the floor.
void Extinction(Enemy& enemy);

/// False when it resists.
bool BadStatus(GameController& game, Enemy& enemy, BadStatusId status);
void BadStatusRemove(Enemy& enemy, BadStatusId status);
void BufStatus(GameController& game, Enemy& enemy, EnemyBuff buff);

/// Its part of the end of a turn: damage over time and recovery.
void Endphase(GameController& game, Enemy& enemy);
/// Only readies it for the next turn, as after the player's death.
void Endphase2(Enemy& enemy);

}  // namespace cd::dungeon
