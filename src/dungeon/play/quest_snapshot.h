// The copy of the quest from which it can be resumed.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Builds `game.snapshot` from every floor and the player. While the same floor is in play, only its records and the
/// player's are made anew, since nothing changes the other floors meanwhile.
void PrepareSaveQuest(GameController& game);

/// Writes it together with the marks of a quest in play. Does nothing without one.
void SaveQuest(GameController& game);
/// The same as the app is paused or quits, except that a dying player's quest is given up.
void SuspendQuest(GameController& game);
/// The quest is over: nothing is left to resume, and nothing is saved again.
void CloseQuest(GameController& game);

}  // namespace cd::dungeon
