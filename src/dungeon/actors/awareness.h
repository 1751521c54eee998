// How monsters notice the player, decoys and allies, and where they head.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

void Discover(GameController& game, Enemy& enemy);
/// Only if it is in the player's room.
void RoomDiscover(GameController& game, Enemy& enemy);

void DiscoverSp(Enemy& enemy, SpecialObject& object);
/// Only if it is in that room.
void RoomDiscoverSp(Enemy& enemy, int room_id, SpecialObject& object);

/// The player has stepped from its room into a corridor, and the floor's `room_id` is still that room.
void TargetRoute(GameController& game, Enemy& enemy);

/// A new monster looks round: one in the player's room acts on its first turn.
void RoomDiscoverFirst(GameController& game, Enemy& enemy);
/// It has come into a room, where it finds the player or gives up the chase.
void RoomEntry(GameController& game, Enemy& enemy);
/// Picks an exit of its room to head for, avoiding the one that it came by.
void RouteSelect(Random& random, const FloorController& floor, Enemy& enemy);

}  // namespace cd::dungeon
