// A monster's act: what it decides to do with its turn.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Ends, directly or through the action that it starts, in one EnemyTurnNext.
Routine Turn(GameController& game, Enemy& enemy);

/// The end of every action: a second action, or the hand-back. It is also right for a monster that has died.
void AttackMoveWait(GameController& game, Enemy& enemy);

/// Ends its action with a step, or with none, that is made in the move phase.
void MoveWait(GameController& game, Enemy& enemy, DirectionCode step);

bool HasSecondAction(const Enemy& enemy);
void StartSecondAction(GameController& game, Enemy& enemy);

}  // namespace cd::dungeon
