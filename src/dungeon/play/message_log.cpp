/*
 * Files each message in the full log and in the short list of the latest seven, and has the
 * display show the short one.
 */
#include "dungeon/play/message_log.h"

#include "dungeon/play/battle_view.h"

namespace cd::dungeon {
namespace {

constexpr std::size_t kLinesOfATurn = 7;

}  // namespace

void MessageLog(GameController& game, std::string text) {
  if (text.empty()) {
    if (!game.autoplay.automode) game.display->HideLog();
    return;
  }
  std::vector<std::string>& lines = game.log.message_nows;
  // Copied before the move below, which gives the text away.
  game.log.message_logs.push_back(text);
  lines.push_back(std::move(text));
  if (lines.size() > kLinesOfATurn) lines.erase(lines.begin());
  game.display->ShowLog(lines);
}

void SetStatus(GameController& game) { game.display->ShowStatuses(game.player); }

}  // namespace cd::dungeon
