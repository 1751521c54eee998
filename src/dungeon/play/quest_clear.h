// The end of a quest: the report to the server, the celebration and the result screen, and the ways out.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

void QuestClear(GameController& game);

/// Leaves for the quest's story after a first clear, and else for home.
void QuestClearFinish(GameController& game);
/// Leaves for home.
void QuestFinish(GameController& game);

}  // namespace cd::dungeon
