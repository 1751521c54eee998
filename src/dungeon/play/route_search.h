// Finding the way across a floor.
#pragma once

#include "dungeon/floors/floor_controller.h"

namespace cd::dungeon {

/// An ally's first step from `start` towards `target`; `None` when the target is next to it or there is no way.
DirectionCode SearchMove(const FloorController& floor, Point start, Point target);

}  // namespace cd::dungeon
