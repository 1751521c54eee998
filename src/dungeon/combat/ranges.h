// The squares that the player's attacks reach, from the player's square and facing. Missing squares are left out.
#pragma once

#include <vector>

#include "data/concept_reach.h"
#include "dungeon/floors/floor_controller.h"

namespace cd::dungeon {

/// The square after `from` on a line in that direction; null where a wall, a gate, the edge or, unless the line
/// pierces (`multi`), the corridor rule ends it.
Masu* NextInLine(const FloorController& floor, const Masu& from, DirectionCode direction, bool multi);

/// A line that does not pierce ends with the first square on which something is in the way.
std::vector<Masu*> CheckLongRangeAttack(const FloorController& floor, int range, bool multi, DirectionCode direction);
inline std::vector<Masu*> CheckLongRangeAttack(const FloorController& floor, int range, bool multi) {
  return CheckLongRangeAttack(floor, range, multi, floor.now_direction);
}

/// The square that far ahead, whatever lies between; at most one.
std::vector<Masu*> CheckLongRangePointAttack(const FloorController& floor, int range);
/// The neighbours in a pattern that is written for facing up.
std::vector<Masu*> CheckRoundAttack(const FloorController& floor, std::vector<DirectionCode> range);
/// The exits of the player's room and then its inside; in a corridor the eight neighbours.
std::vector<Masu*> CheckEntireAttack(FloorController& floor);

/// The object on the square that the player's attacks hit, or null. An ally shields all that shares its square.
SpecialObject* ObjectToHit(const Masu& masu);

}  // namespace cd::dungeon
