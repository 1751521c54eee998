// Where the player can step.
#pragma once

#include "dungeon/floors/floor_controller.h"

namespace cd::dungeon {

enum class SquareCheck { Slide = 0, Blocked = 1, Free = 2 };

inline SquareCheck MasuCheck(const Masu& masu) {
  if (masu.blocked()) return SquareCheck::Blocked;
  return masu.masu_status == MasuStatus::IceFloor ? SquareCheck::Slide : SquareCheck::Free;
}

/// True when the player's step onto `masu` is refused for being diagonal into, out of or inside a corridor.
inline bool RouteCheck(const FloorController& floor, const Masu& masu, DirectionCode direction) {
  return IsDiagonal(direction) && (floor.in_route || masu.corridor());
}

/// The same for the direction that the player faces.
inline bool RouteCheck(const FloorController& floor, const Masu& masu) {
  return RouteCheck(floor, masu, floor.now_direction);
}

}  // namespace cd::dungeon
