// Random floors: the grid is cut into sections, each gets a room, and corridors join the rooms.
#pragma once

#include "dungeon/floors/floor_layout.h"
#include "engine/core/random.h"

namespace cd::dungeon {

struct GeneratorSettings {
  /// True when every draw of the generator has a range to draw from.
  bool valid() const;

  int side = 0;  ///< Floors are square.
  int room_count = 0;
  int room_min = 0;
  int room_max = 0;
};

/// A floor on which every room can be reached. It has fewer rooms than were asked for when those do not fit.
FloorLayout GenerateFloor(GeneratorSettings settings, Random& random);

}  // namespace cd::dungeon
