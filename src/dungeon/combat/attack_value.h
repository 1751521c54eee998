// The damage of one blow of the player's own attack.
#pragma once

#include <cstdint>

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// The whole normal attack, with its buffs, passives, skills and critical roll. It spends uses and souls, and sets
/// `critical_attack` and `double_attack`.
std::int64_t get_player_attack(GameController& game);

/// Just that share of the attack value, spread.
std::int64_t get_player_attack(GameController& game, float percent);

/// Spends a use of a buff of the normal attack, unless this attack has spent them already. False when it is not held.
bool UseAttackBuff(GameController& game, StatusId buff);

}  // namespace cd::dungeon
