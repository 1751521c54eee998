// What the player sees of the current floor: which squares are drawn, the darkness, and the minimap.
#pragma once

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Draws every square and actor.
void AllMeshOn(GameController& game);
/// Draws only the squares around `centre`, or around the player.
void FloorMesh(GameController& game, const Masu* centre = nullptr);
/// Darkens all but the player's room and the ring around it.
void FloorShadow(GameController& game);
/// Switches between the light of a room and that of a corridor. Does nothing before there is a floor.
void RoomLight(GameController& game);

// The minimap as seen from `observer`, or from the player's square. Squares stay revealed; marks do not.
void FloorMap(GameController& game, const Masu* observer = nullptr);
void EnemyMap(GameController& game, const Masu* observer = nullptr);
void SpMap(GameController& game, const Masu* observer = nullptr);

}  // namespace cd::dungeon
