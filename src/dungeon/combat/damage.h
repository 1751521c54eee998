// The damage formulas that need no draw and spend nothing. Each step rounds, so their order matters.
#pragma once

#include <cstdint>

#include "dungeon/quest_state.h"

namespace cd::dungeon {

inline bool AtHalfHp(const PlayerState& player) { return 2 * player.player_hp <= player.player_hp_max; }

/// What `percent` of the attack value deals, before anything strengthens it.
std::int64_t BaseAttack(std::int64_t attack_point, float percent);

/// The passive concepts' share in a normal attack, and in a hit of a concept or an item.
std::int64_t WithAttackPassives(std::int64_t damage, const PlayerState& player, bool in_route);
std::int64_t WithConceptPassives(std::int64_t damage, const PlayerState& player, bool in_route);

/// A concept's base damage at the player's level.
std::int64_t ScaledByLevel(std::int64_t damage, int player_lv);

/// A monster's hit on a player who is `gap` levels above it.
std::int64_t ReducedByLevelGap(std::int64_t damage, int gap);
/// What the passive concepts let through; `pact_step` is the soul pact's growth per level.
std::int64_t WithGuardPassives(std::int64_t damage, const PlayerState& player, float pact_step);

}  // namespace cd::dungeon
