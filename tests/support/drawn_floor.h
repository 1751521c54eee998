// Small floors for tests, drawn as text:
//
//   DrawnFloor{.rows = {"#########",
//                       "#@.a#...#",
//                       "#...,..>#",
//                       "#########"},
//              .monsters = {{'a', 7}}}
//
//   #  wall      .  room      ,  corridor   @  the player   >  stairs
//   _  ice       ~  swamp     ^  lava       !  spikes       *  blow-away      x  explosion floor
//   N  no-attack panel        S  no-concept panel           P  power panel    G  guard panel
//   R  recovery panel         ?  question panel
//   C  chest     B  block     H  heal item  T  attack item
//
// Rooms are numbered in reading order. Any other letter is one of `monsters` or `objects`, on a room square unless it
// is also in `in_corridor`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/records.h"
#include "dungeon/floors/floor_layout.h"
#include "dungeon/slots.h"

namespace cd::test {

struct DrawnFloor {
  dungeon::FloorLayout Layout() const;
  /// As the server would send it. Monsters come in reading order, at the quest's level.
  FloorItem Item(int id) const;
  /// The first square that shows `letter`.
  dungeon::Point Find(char letter) const;

  std::vector<std::string> rows;
  std::map<char, int> monsters;
  std::map<char, dungeon::Prefab> objects;
  std::string in_corridor;
};

}  // namespace cd::test
