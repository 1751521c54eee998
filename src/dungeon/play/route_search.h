// Finding the way across a floor.
#pragma once

#include "dungeon/floors/floor_controller.h"

namespace cd::dungeon {

/// An ally's first step from `start` towards `target`; `None` when the target is next to it or there is no way.
DirectionCode SearchMove(const FloorController& floor, Point start, Point target);

/// The player's way to `target`, or up to whatever stands on it; empty when there is none within 15 steps.
std::vector<DirectionCode> SearchRoute(const FloorController& floor, Point target);

}  // namespace cd::dungeon
