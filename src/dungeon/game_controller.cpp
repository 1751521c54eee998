/*
 * Answers small questions about the quest from the data afresh at each call, and hands out holds
 * on the data's counters.
 */
#include "dungeon/game_controller.h"

#include "dungeon/log_text.h"
#include "shell/services.h"

namespace cd::dungeon {

GameController::GameController(Services& all_services) : services(all_services), data(all_services.data) {}

bool GameController::in_tutorial_quest() const { return data.tutorial_step() == TutorialStep::TutorialQuest; }

bool GameController::in_event_quest() const {
  return data.dungeon_info.id >= kFirstEventQuest && data.dungeon_info.id <= kLastEventQuest;
}

std::string GameController::NameOf(const Enemy& enemy) const { return Red(data.enemy_name(enemy.enemy_id)); }

// Counts on the data's own counter, so dropping the result gives the unit back at once.
Hold GameController::HoldAnimating() const { return Hold(data.animating); }

Hold GameController::HoldWait() const { return Hold(data.wait); }

}  // namespace cd::dungeon
