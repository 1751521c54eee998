// A monster's steps and its forced moves. A forced move takes `enemy.moved` itself and gives it back when it ends,
// also by death; callers never count it.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Makes the recorded step. Ends in one EnemyTurnEnd.
void MoveCommand(GameController& game, Enemy& enemy);

/// Pushes it up to `count` squares.
void Moved(GameController& game, Enemy& enemy, DirectionCode direction, int count);
/// Gives it `masu` at once; its body follows, and it arrives, a frame later.
void MovedPosition(GameController& game, Enemy& enemy, Masu& masu);

/// Dashes up to `range` squares ahead, each in `speed` times a step's time. False when it cannot take one.
bool LongRangeMove(GameController& game, Enemy& enemy, int range, float speed);

/// Changes its facing; the model follows at its next step or attack.
void SetDirectionPlayer(const GameController& game, Enemy& enemy);

/// `co_await` it for the end of the actor's forced move, if there is one.
inline Wait UntilLanded(const Actor& actor) {
  return Until([&actor] { return !actor.moved; });
}

}  // namespace cd::dungeon
