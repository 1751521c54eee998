// What a blow carries: its damage, and the codes that change it or follow it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/codes.h"
#include "dungeon/slots.h"

namespace cd::dungeon {

enum class DamageModifier {
  Critical = 0,
  SoulScaled = 1,
  AttackFull = 2,
  AttackHalf = 3,
  HpCut40 = 4,
  RarityHigh = 5,
  RarityLow = 6,
  ChestDouble = 7,
  SleepTriple = 8,
  Fatal = 9,
  Crowd = 10,
  None = 11,
  Distance = 12,
  AttackNormal = 13,
  Leap = 14,
  HpCut50 = 15,
  HpCut60 = 16,
  JumpAfter = 17,
  Attack70 = 18,
};

/// What follows a hit of the player.
enum class AfterHit {
  Inflict = 1,
  Corpse = 100,
  Knockback = 101,
  Swap = 102,
  PassThrough = 104,
  Drain = 105,
  Teleport = 107,
  AfterAttack = 108,
};

/// What follows a hit on the player.
enum class EnemyAfterHit {
  Inflict = 1,
  Pull = 100,
  Knockback = 101,
  Swap = 102,
  SealOne = 103,
  Knockback3 = 104,
  KnockbackFar = 105,
  Absorb = 106,
  DispelOne = 107,
  StealBuffs = 108,
  SealAll = 109,
};

/// A code and how likely it is to act: `{AfterHit::Knockback}`, `{AfterHit::Inflict, 0.8f, BadStatusId::Sleep}`.
template <typename Code>
struct Odds {
  Code code;
  float chance = 1.0f;
  BadStatusId status{};  ///< What `Inflict` gives.

  bool operator==(const Odds&) const = default;
};

/// A blow of a concept or an item.
struct Hit {
  std::int64_t damage = 0;
  Effect hit_effect = Effect::None;
  std::vector<Odds<DamageModifier>> special1;
  std::vector<Odds<AfterHit>> special2;
};

/// A blow of a monster, or a blast.
struct EnemyHit {
  std::int64_t damage = 0;
  std::vector<Odds<DamageModifier>> special1;
  std::vector<Odds<EnemyAfterHit>> special2;
  std::string mess;  ///< Follows the attacker's name in the log, in place of the usual words.
};

}  // namespace cd::dungeon
