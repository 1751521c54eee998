// The numbered codes that the whole game shares. The values are fixed: saves, tables and the server hold them.
#pragma once

#include <algorithm>
#include <span>

namespace cd {

/// A direction on the grid, where y grows downward.
enum class DirectionCode {
  None = -1,
  Up = 0,
  Left = 1,
  Right = 2,
  Down = 3,
  UpLeft = 4,
  DownLeft = 5,
  UpRight = 6,
  DownRight = 7,
  Wander = 8,  ///< Asks a step routine to wander or to follow the corridor.
};

enum class ConceptKind { Attack = 0, Heal = 1, Support = 2, Passive = 3 };

/// A buff.
enum class StatusId {
  Regen = 0,
  Barrier50 = 1,
  BadGuard = 2,
  MaxHp20 = 3,
  Evade70 = 4,
  FloorGuard = 6,
  Barrier70 = 7,
  Barrier100 = 8,
  TripleAction = 10,
  EnemySeal = 11,
  EnemySealMap = 12,
  Counter = 13,
  AttackUp20 = 15,
  DamageCut20 = 16,
  Drain = 17,
  ExtraHit = 18,
  Revive25 = 20,
  Stealth = 21,
  ItemMap = 22,
  FullMap = 23,
  AllMap = 24,
  NormalUp50 = 25,
  NormalPoison = 26,
  NormalCrit50 = 27,
  NormalDrain = 28,
  NormalWide = 29,
  SoulStrike = 30,
  SoulCostDown = 31,
  Barrier20 = 32,
  Barrier40 = 33,
  Barrier60 = 34,
  Evade50 = 35,
  Evade60 = 36,
  Barrier80 = 37,
  NoDamage = 38,
  Absorb = 39,
  CounterPlus = 40,
  ExtraHitMid = 41,
  NormalUp20 = 42,
  RegenLarge = 43,
  SoulStrikePlus = 44,
  Revive50 = 45,
  Revive75 = 46,
  Revive100 = 47,
  CritHeal = 48,
  NormalBuffKeep = 49,
  MaxHp50 = 50,
  MaxHp100 = 51,
  AttackUp5 = 52,
  Guard5 = 53,
  RegenSmall = 54,
  Evade5 = 55,
  Crit10 = 56,
};

/// A bad status of the player, a monster or an object.
enum class BadStatusId {
  Poison = 1,
  Dizzy = 2,
  Paralysis = 3,
  Confusion = 4,
  Fear = 5,
  Pinned = 6,
  Sleep = 7,
  Injury = 8,
  Lethargy = 9,
  DeadlyPoison = 10,
  Burn = 11,
  Faint = 12,
};

/// A rule of a quest.
enum class GimmickId {
  PoisonSwamp = 1,
  PoisonSwampMany = 2,
  IceFloor = 3,
  LavaFloor = 4,
  LavaFloorMany = 5,
  BlowAway = 6,
  ExplosionFloor = 7,
  Obstacles = 8,
  ExplosionFloorMany = 9,
  CorridorExplosion = 10,
  DoubleCost = 11,
  AttackMiss = 12,
  CriticalAll = 13,
  Roaming = 14,
  FastSpawn = 15,
  SlowSpawn = 16,
  ClearToProceed = 17,
  ManyItems = 18,
  AttackItems = 19,
  HealItems = 20,
  ChestConcept = 22,
  ChestSoul = 23,
  BossFloor = 24,
  ChestRare = 25,
  ChestVeryRare = 26,
  ChestOften = 27,
  Spikes = 28,
  NoItems = 29,
  NoAttackPanels = 30,
  NoConceptPanels = 31,
  SpecialPanels = 32,
  CriticalPlayer = 33,
  MaxAwakening = 34,
  QuestionPanels = 35,
  SpecialFloor = 36,
  SoulCap300 = 37,
  SoulCap200 = 38,
};

/// The souls that a quest with these gimmicks lets the player carry.
constexpr int SoulCap(std::span<const GimmickId> gimmicks) {
  const auto has = [&](GimmickId cap) { return std::ranges::find(gimmicks, cap) != gimmicks.end(); };
  return has(GimmickId::SoulCap300) ? 300 : has(GimmickId::SoulCap200) ? 200 : 100;
}

/// A carried item.
enum class ItemId {
  Heal15 = 1,
  Heal30 = 2,
  HealFull = 3,
  Throw = 4,
  SleepThrow = 5,
  PoisonThrow = 6,
};

/// The kind of a square.
enum class MasuStatus {
  Wall = 0,
  IceFloor = 1,
  Stairs = 2,
  PlainFloor = 3,
  CollapsedFloor = 4,
  PoisonSwamp = 5,
  BlowAway = 6,
  ExplosionFloor = 7,
  LavaFloor = 8,
  Spikes = 9,
  NoAttackPanel = 10,
  NoConceptPanel = 11,
  QuestionPanel = 12,
  PowerPanel = 13,
  GuardPanel = 14,
  RecoveryPanel = 15,
  CorridorFloor = 18,
};

/// How aware a monster is of the player.
enum class ChaseState { Asleep = 0, Wandering = 1, Chasing = 2 };

/// Where the home scene was entered from.
enum class FromScene { None = 0, Title = 1, Gacha = 2, Dangeon = 3, Trade = 4, Gallery = 5 };

/// The lessons come in the order listed. From `Done` on, the value also counts the `TutorialHint`s shown.
enum class TutorialStep {
  Registered = 0,
  TutorialQuest = 2,
  LevelUpLesson = 3,
  AwakeningLesson = 4,
  PartyLesson = 1,
  Done = 5,
  AllHintsShown = 12,
};

/// A hint shown once after the tutorial; its value is then added to the step.
enum class TutorialHint { Trader = 1, Sale = 2, ResidentVisit = 4 };

/// True once the tutorial is done, until `hint` has been shown.
constexpr bool IsHintDue(TutorialStep step, TutorialHint hint) {
  const int shown = static_cast<int>(step) - static_cast<int>(TutorialStep::Done);
  return step >= TutorialStep::Done && step < TutorialStep::AllHintsShown && (shown & static_cast<int>(hint)) == 0;
}

constexpr TutorialStep WithHintShown(TutorialStep step, TutorialHint hint) {
  return static_cast<TutorialStep>(static_cast<int>(step) + static_cast<int>(hint));
}

/// How an exchange with the server, or a loader, ended.
enum class RequestStatus { Success = 0, Failure = 1 };

}  // namespace cd
