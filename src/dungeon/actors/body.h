// Animating an actor's body. The body may be destroyed at any moment; what is owed afterwards still happens.
#pragma once

#include <functional>
#include <string_view>

#include "dungeon/actors/reach.h"
#include "dungeon/game_controller.h"

namespace cd::dungeon {

void Animate(Actor& actor, std::string_view state);
/// Turns both its facing and its model.
void Face(Actor& actor, DirectionCode direction);
/// Turns it to the target and prepares a normal hit on it.
void TakeAim(GameController& game, Actor& actor, const Aim& aim);

/// Slides the body to the actor's square at an even speed, then calls `arrive`.
void Glide(GameController& game, Actor& actor, float seconds, std::function<void()> arrive);
/// The jump on the spot with which an actor strikes or heals.
Routine Hop(GameController& game, Actor& actor);

/// Gives it a hidden HP bar, on which `level` 0 shows none.
void AttachHpBar(GameController& game, Actor& actor, int level);
/// Takes `amount` off its HP, never healing beyond the maximum, and shows that on its bar. Returns what was taken.
std::int64_t LoseHp(Actor& actor, std::int64_t amount);

/// `co_await` it for the end of the player's step, so that the player's square is settled.
inline Wait UntilPlayerRests(const GameController& game) {
  return Until([&game] { return !game.move.moving; });
}

}  // namespace cd::dungeon
