// The state of whatever stands on a square besides the player and the monsters.
#pragma once

#include <vector>

#include "dungeon/actors/actor.h"

namespace cd::dungeon {

struct Enemy;

enum class SpecialObjectType {
  Block = 0,
  Chest = 1,
  Item = 2,
  EnemyPresage = 3,
  Flame = 4,
  Decoy = 5,
  Ally = 6,
  Mine = 7,
  ExplosionTrap = 9,
  SealGate = 10,
  ClearGate = 11,
  SealTrigger = 13,
};

/// Which items a floor item may turn out to be.
enum class ItemClass { Any = 0, Heal = 1, Attack = 2 };

/// A spawn marker's `attack` is the kind that it hatches; `max_hp` 0 means that the object cannot be damaged.
struct SpecialObject : Actor {
  bool breakable() const { return max_hp != 0; }
  bool noentry() const {
    using enum SpecialObjectType;
    return type == Block || type == Chest || type == Flame || type == Decoy || type == Ally || type == SealGate ||
           type == ClearGate;
  }

  /// Forgets a monster that is gone.
  void RemoveEnemy(const Enemy& enemy) { std::erase(enemies, &enemy); }

  SpecialObjectType type = SpecialObjectType::Block;
  int sp_id = 0;                          ///< The variant; for a gate or a seal mark, the room that it guards.
  ItemClass item_class = ItemClass::Any;  ///< Read this, not `sp_id`: a monster's drop has a variant of its own.
  float growth_rate_hp = 0.0f;
  float growth_rate_attack = 1.0f;

  std::vector<Enemy*> enemies;  ///< The monsters that an ally knows of.
  bool pos_changed = false;     ///< The player has swapped places with it this turn.
};

}  // namespace cd::dungeon
