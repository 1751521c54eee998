// The player's bad statuses, and how the playing character is called and heard.
#pragma once

#include <optional>
#include <string>

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Gives it with its mark, unless it is held or a guard blocks it.
void PlayerBadStatus(GameController& game, BadStatusId type);

/// Rolls for paralysis. True, with its effect and log line, when the action is lost.
bool Paralysis(GameController& game);

/// Cures one bad status, or all of them.
void HealBadStatus(GameController& game, std::optional<BadStatusId> type = std::nullopt);
/// Makes the marks of the bad statuses anew, on the current floor's player.
void PlayerBadStatusEffectAll(GameController& game);

/// Takes away that many random buffs, or all of them. Returns how many went.
int RemoveStatus(GameController& game, std::optional<int> count = std::nullopt);

/// The code of the character's voices.
std::string get_chara_voice(const GameController& game);
std::string get_party_chara_name(const GameController& game);

}  // namespace cd::dungeon
