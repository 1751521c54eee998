// Playing a concept's card, and previewing its range.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Uses the concept in that slot, if it can be used now.
void Concept(GameController& game, int slot);

/// Marks the squares that it would reach.
void CheckConcept(GameController& game, int slot);
/// The same for a concept at level 1 that the tutorial points at.
void CheckTutorialConcept(GameController& game, int cid);

/// Removes every preview and hides the explanation.
void CloseExplain(GameController& game);

}  // namespace cd::dungeon
