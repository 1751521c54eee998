// What a hit of the player does besides its damage.
#pragma once

#include <cstdint>

#include "dungeon/game_controller.h"
#include "dungeon/hit.h"

namespace cd::dungeon {

/// Applies any code but `Corpse`, before the damage is dealt, and waits for the moves that it causes.
Routine ApplyAfterHit(GameController& game, Enemy& enemy, Odds<AfterHit> odds, std::int64_t damage);

/// The player dashes onto the target and starts on to the square beyond it, or back.
Routine PassThrough(GameController& game, const Actor& target);

/// Heals the player by the damage, at most by what the monster has left.
void Drain(GameController& game, const Enemy& enemy, std::int64_t damage);

/// The drain and the deadly poison that go with a normal attack, before its damage is dealt.
void AttackAfter(GameController& game, Enemy& enemy, std::int64_t damage);

}  // namespace cd::dungeon
