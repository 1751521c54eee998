// Taking monsters and objects off the current floor. Each of these is harmless when repeated.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

enum class Reward { None, Paid };

/// Takes the monster out of `enemies`. The last boss takes the other monsters with it.
void RemoveEnemy(GameController& game, Enemy& enemy);
/// Takes the monster off its own square, wherever that now is, and pays for the kill.
void DestroyEnemy(GameController& game, Enemy& enemy, Reward reward = Reward::Paid);
/// Both of these, for a monster that has just died.
void DeathEnemy(GameController& game, Enemy& enemy);

/// Takes the object out of `sp_objs`.
void RemoveSp(GameController& game, const SpecialObject& object);
/// Makes every monster forget a decoy or an ally that was destroyed.
void DestroySp(GameController& game, const SpecialObject& object);

}  // namespace cd::dungeon
