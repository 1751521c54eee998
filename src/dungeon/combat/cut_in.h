// The card that flashes across the screen when a concept is used.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Shows the slot's card with the uses that it has left, and ends when it has faded.
Routine PlayCutIn(GameController& game, ConceptSlot slot);

}  // namespace cd::dungeon
