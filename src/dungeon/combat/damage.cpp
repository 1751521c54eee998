/*
 * Plain arithmetic on a damage number: each function takes the value so far and returns the next
 * one, and the player's state is read but not changed. The functions for passives walk the concept
 * slots in order and let each match multiply what the slot before it left, so equipped duplicates
 * compound. Callers choose which steps to chain.
 */
#include "dungeon/combat/damage.h"

#include <algorithm>

#include "dungeon/combat/passives.h"
#include "dungeon/dice.h"

namespace cd::dungeon {
namespace {

constexpr int kWidestLevelGap = 15;

/// The two passives that strengthen every kind of blow alike.
std::int64_t WithCommonPassive(std::int64_t damage, const ConceptSlot& slot, std::int64_t soul) {
  // At slot level 3 the factor is 1.06 + 0.02 * 2 = 1.1.
  if (Is(slot, Passive::AttackUp)) return Times(damage, Grown(slot, 1.06f, 0.02f));
  // With 20 souls at slot level 1 the factor is 1 + 20 * 0.015 = 1.3. It has no upper bound.
  if (Is(slot, Passive::SoulPact)) return Times(damage, 1.0f + static_cast<float>(soul) * Grown(slot, 0.015f, 0.005f));
  return damage;
}

}  // namespace

std::int64_t BaseAttack(std::int64_t attack_point, float percent) {
  // An attack value of 100 at `percent` 1 gives 100 * 0.3 * 0.5 = 15.
  return RoundHalfEven(static_cast<float>(attack_point) * percent * 0.3f * 0.5f);
}

std::int64_t WithAttackPassives(std::int64_t damage, const PlayerState& player, bool in_route) {
  for (const ConceptSlot& slot : player.concepts) {
    if (Is(slot, Passive::LastStand) && AtHalfHp(player)) damage = Times(damage, Grown(slot, 1.25f, 0.05f));
    if (Is(slot, Passive::CorridorFighter) && in_route) damage = Times(damage, 1.3f);
    damage = WithCommonPassive(damage, slot, player.soul);
  }
  return damage;
}

std::int64_t WithConceptPassives(std::int64_t damage, const PlayerState& player, bool in_route) {
  for (const ConceptSlot& slot : player.concepts) {
    if (Is(slot, Passive::LastStand) && AtHalfHp(player)) damage = Times(damage, Grown(slot, 1.1f, 0.05f));
    if (Is(slot, Passive::CorridorFighter) && in_route) damage = Times(damage, Grown(slot, 1.25f, 0.05f));
    damage = WithCommonPassive(damage, slot, player.soul);
  }
  return damage;
}

std::int64_t ScaledByLevel(std::int64_t damage, int player_lv) {
  // A damage of 40 at level 10 becomes 40 * 2.8 * 0.5 = 56.
  return RoundHalfEven(static_cast<float>(damage) * (static_cast<float>(player_lv) * 0.18f + 1.0f) * 0.5f);
}

std::int64_t ReducedByLevelGap(std::int64_t damage, int gap) {
  // A player at or below the monster's level takes the whole hit. Above it the share falls in two
  // slopes that meet at a gap of 5: 0.8 at 1, 0.6 at 5, 0.58 at 6, and 0.4 from 15 on.
  if (gap <= 0) return damage;
  if (gap <= 5) return Times(damage, 0.8f - 0.05f * static_cast<float>(gap - 1));
  return Times(damage, 0.6f - 0.02f * static_cast<float>(std::min(gap, kWidestLevelGap) - 5));
}

std::int64_t WithGuardPassives(std::int64_t damage, const PlayerState& player, float pact_step) {
  for (const ConceptSlot& slot : player.concepts) {
    if (Is(slot, Passive::DamageCut)) damage = Times(damage, 1.0f - Grown(slot, 0.04f, 0.02f));
    if (Is(slot, Passive::SoulPact)) {
      // With very many souls the factor would turn the hit into a heal.
      damage = Times(damage, std::max(0.0f, 1.0f - static_cast<float>(player.soul) * Grown(slot, 0.006f, pact_step)));
    }
  }
  return damage;
}

}  // namespace cd::dungeon
