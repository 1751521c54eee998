// The lessons of the tutorial quest. Each does nothing unless its moment has come.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// At the start of each floor the host shows the way to its end.
void TeachFloor(GameController& game);
/// On first entering a room.
void TeachRoom(GameController& game);
/// On stepping into a corridor.
void TeachCamera(GameController& game);
/// At the end of a turn.
void TeachAttack(GameController& game);
/// After stepping on an item.
void TeachItems(GameController& game);

/// For the first quests after the tutorial.
void TeachAutoMode(GameController& game);

}  // namespace cd::dungeon
