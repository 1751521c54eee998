// The concepts that act while they are equipped, as far as combat reads them.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

enum class Passive {
  AttackUp = 38,
  DamageCut = 39,
  Evasion = 40,
  CriticalUp = 41,
  StrongThrow = 45,
  LastStand = 64,
  KeepItem = 69,
  CorridorFighter = 72,
  KeepUse = 82,
  SoulPact = 87,
};

inline bool Is(const ConceptSlot& slot, Passive passive) { return slot.id == static_cast<int>(passive); }

/// `first` at level 1, and `step` more for each further level.
inline float Grown(const ConceptSlot& slot, float first, float step) {
  return first + step * static_cast<float>(slot.lv - 1);
}

/// Each equipped copy of `KeepItem` or `KeepUse` draws in turn. True, with a log line, when one succeeds.
bool RollToKeep(GameController& game, Passive passive);

}  // namespace cd::dungeon
