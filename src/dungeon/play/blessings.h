// What passive concepts and skills give at the start of a quest or a floor, and in a new room.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

void BlessQuestStart(GameController& game);
void BlessFloorStart(GameController& game);
void BlessRoomEntry(GameController& game);

}  // namespace cd::dungeon
