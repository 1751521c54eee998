// What the residents say in particular quests. In any other quest these do nothing.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Presents the character of an event's first quest. False when this is none.
bool IntroduceEvent(GameController& game);
void RemarkOnFloor(GameController& game);
void RemarkOnBoss(GameController& game);

}  // namespace cd::dungeon
