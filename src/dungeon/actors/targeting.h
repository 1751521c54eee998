// Whom a monster goes for, and with which attack. These rules need no scene.
#pragma once

#include <optional>

#include "dungeon/actors/reach.h"

namespace cd::dungeon {

/// The first monster of another kind, or null.
Enemy* OtherKind(const FloorController& floor, const Enemy& enemy);

/// The first decoy that it has noticed, else the first ally, else null.
const SpecialObject* NoticedObject(const Enemy& enemy);

/// The square that a chasing monster goes for.
Point ChaseTarget(Random& random, const FloorController& floor, const Enemy& enemy);

/// The charged attack that is due by its count of chasing turns, or `None`.
EnemySpecial TimedSpecial(const Enemy& enemy);

/// For a monster that keeps its distance: a side-step when the target is a knight's move away, or `None`.
DirectionCode SideStep(Random& random, const FloorController& floor, const Enemy& enemy, Point offset);

struct AttackChoice {
  EnemySpecial special = EnemySpecial::None;  ///< `None` is the normal attack.
  bool charged = false;
  std::optional<Aim> aim;  ///< None for an attack that needs no line.
};

/// How it attacks the target at `offset` this turn, if it does.
std::optional<AttackChoice> ChooseAttack(Random& random, const FloorController& floor, const Enemy& enemy,
                                         Point offset);

}  // namespace cd::dungeon
