// The small map of the current floor.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// A canvas of its own, under the battle display. It shows the revealed squares and the marked actors.
Node& AddMinimap(Node& parent, const GameController& game);

}  // namespace cd::dungeon
