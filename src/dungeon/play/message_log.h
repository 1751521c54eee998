// The message log and the status bar.
#pragma once

#include <string>

#include "dungeon/game_controller.h"
#include "dungeon/log_text.h"

namespace cd::dungeon {

/// The whole log shows at most this many of the last lines, and a snapshot keeps as many.
inline constexpr std::size_t kLinesOfFullLog = 30;

/// Adds a line. The empty text hides the log's window, unless auto mode is on.
void MessageLog(GameController& game, std::string text);

/// Rebuilds the icons of the player's bad statuses and buffs.
void SetStatus(GameController& game);

}  // namespace cd::dungeon
