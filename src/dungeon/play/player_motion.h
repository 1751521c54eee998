// The player's moves, and the forced ones among them. A forced move takes `game.move.moved` itself and gives it
// back when it ends, also by death; callers never count it.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Animates the player over `masu_count` squares to `now_masu`, then arrives there. With `jumping` set it is a high
/// jump. With `toward` it goes to that square instead, and back unless `not_move_back`; see `move_back`.
/// It takes no hold: for a leap, set `moved` first.
void Move(GameController& game, float speed, bool slide, const Masu* toward = nullptr, bool not_move_back = false);

/// Pushes the player up to `count` squares, and on over ice.
void Moved(GameController& game, DirectionCode direction, int count, float speed);

/// Takes the player to `masu` in the time of `count` squares; at once when `speed` is 0. `anim` makes it a forced
/// move, as it must be for all but the throw of a blow-away square.
void MovedPosition(GameController& game, Masu& masu, int count, float speed, bool anim = true);

/// A dash of up to `range` squares ahead (-1 for no limit): `multi` passes over what is in the way, `point` jumps
/// exactly that far. False, with a log line, when the player stays.
bool LongRangeMove(GameController& game, int range, float speed, bool multi, bool point);

/// Notes the room of the player's new square, and tells the chasers of a room that was left.
void MoveBefore(GameController& game);
/// Reveals and shows what can be seen from a square that the player passes.
void MovingMeshMap(GameController& game, const Masu& masu);
/// Ends any move on `now_masu` without an arrival, and drops the route.
void HaltPlayer(GameController& game);

/// `co_await` it for the end of the player's forced move, if there is one.
inline Wait UntilLanded(const GameController& game) {
  return Until([&game] { return !game.move.moved; });
}

}  // namespace cd::dungeon
