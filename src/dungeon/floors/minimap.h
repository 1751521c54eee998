// The small map of the current floor.
#pragma once

#include "dungeon/game_controller.h"
#include "engine/ui/widget.h"

namespace cd::dungeon {

/// Where the map's panel stands on the screen.
inline constexpr Area kMapPlace{378, 96, 150, 150};

/// A canvas of its own, under the battle display. It shows the revealed squares and the marked actors.
Node& AddMinimap(Node& parent, const GameController& game);

}  // namespace cd::dungeon
