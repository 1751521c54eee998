// One hit of a concept or an item on a monster or an object.
#pragma once

#include <cstdint>
#include <vector>

#include "dungeon/game_controller.h"
#include "dungeon/hit.h"

namespace cd::dungeon {

/// The monsters that one attack has killed. They stay in `enemies` until it ends.
using DeathList = std::vector<Enemy*>;

// `hit` and `death_enemy` belong to the routine that awaits these.
Routine DamageHit(GameController& game, Enemy& enemy, DeathList& death_enemy, const Hit& hit);
Routine DamageHitSp(GameController& game, SpecialObject& object, const Hit& hit);

/// Shows an effect where hits on that square show theirs.
void ShowHit(GameController& game, Effect effect, const Masu& masu);

/// The damage, or 0 and a log line when the boss's shield takes it.
std::int64_t PastShield(GameController& game, const Enemy& enemy, std::int64_t damage);
void LogDamage(GameController& game, const Enemy& enemy, std::int64_t damage);

}  // namespace cd::dungeon
