// The order of a turn: the player, the objects, the monsters, then the end phase.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Ends the player's action and starts the enemy phase. Does nothing while the player is dying.
void EnemyTurnStart(GameController& game);
/// The same, once `Data::animating` is 0.
Routine EnemyTurnStartWait(GameController& game);

// The hand-backs. One counts only while the actor `owes_turn`, so a late or second one does nothing.

/// The object has acted.
void SpTurnNext(GameController& game, SpecialObject& object);
/// The object has moved.
void SpTurnEnd(GameController& game, SpecialObject& object);
/// The monster has acted; in the move phase this is its EnemyTurnEnd.
void EnemyTurnNext(GameController& game, Enemy& enemy);
/// The monster has moved.
void EnemyTurnEnd(GameController& game, Enemy& enemy);

/// Lets every actor off the hand-back that it owes, which stops the enemy phase where it is.
void CallOffHandBacks(GameController& game);
/// Resets what lasts for one turn.
void CloseTurn(GameController& game);

/// The monsters straight next to the player, and those in the player's room, notice the player.
void Discovered(GameController& game);
/// The monsters straight next to the player notice the player.
void DiscoveredInRoute(GameController& game);
/// The monsters straight next to a decoy or an ally, and those in its room, notice it.
void DiscoveredSp(GameController& game, SpecialObject& object);

}  // namespace cd::dungeon
