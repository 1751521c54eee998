// How a hit's modifier codes and the player's state turn its base damage into the damage dealt.
#pragma once

#include <cstdint>

#include "dungeon/game_controller.h"
#include "dungeon/hit.h"

namespace cd::dungeon {

/// A hit's damage while it is being worked out.
struct Blow {
  std::int64_t damage = 0;
  bool lv_buf = true;     ///< The player's level and the spread apply.
  bool other_buf = true;  ///< The panel, buffs, passives and skill apply.
  bool jump_move = false;
};

// Every code but `Leap`, and `Fatal` on a monster, which do more than change numbers.

/// `kills` is how many monsters this attack has killed so far.
void ModifyForEnemy(GameController& game, Blow& blow, DamageModifier code, const Enemy& enemy, int kills);
void ModifyForObject(GameController& game, Blow& blow, DamageModifier code, const SpecialObject& object);

/// Applies what the blow's flags still allow.
std::int64_t FinalDamage(GameController& game, const Blow& blow, bool injured);

}  // namespace cd::dungeon
