// Where each concept reaches and how hard it strikes, at each level: the one account that the dungeon's blows, the
// previews and the cards' texts all follow.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "data/codes.h"

namespace cd {

/// A value for each of a concept's four levels.
template <typename T>
using ByLevel = std::array<T, 4>;

/// The value for a level from 1 to 4. Any other level changes nothing, so it gives `otherwise`.
template <typename T>
constexpr T AtLevel(const ByLevel<T>& values, int lv, T otherwise = T{}) {
  return lv >= 1 && static_cast<std::size_t>(lv) <= values.size() ? values[static_cast<std::size_t>(lv - 1)]
                                                                  : otherwise;
}

/// A line that runs until something stops it.
inline constexpr int kUnlimited = -1;

enum class RangeShape { Line, Point, Relative, Room, RandomTarget };

/// What a concept's previews mark, and what its blow hits.
struct Range {
  RangeShape shape = RangeShape::Point;
  ByLevel<int> length{};  ///< Of a line, or to a point; the point 0 is the player's own square.
  bool multi = false;     ///< The line pierces.
  std::vector<DirectionCode> (*pattern)() = nullptr;
  bool behind_at_top_level = false;  ///< At level 4 the line also runs backwards.
};

inline constexpr Range kSelf;
inline constexpr Range kRoom{RangeShape::Room};
constexpr Range Line(ByLevel<int> length) { return {RangeShape::Line, length}; }
constexpr Range Line(int length) { return Line({length, length, length, length}); }
constexpr Range Pierce(int length) { return {RangeShape::Line, Line(length).length, true}; }
constexpr Range Ahead(int distance) { return {RangeShape::Point, Line(distance).length}; }
constexpr Range Around(std::vector<DirectionCode> (*pattern)()) { return {RangeShape::Relative, {}, false, pattern}; }

/// The player's own square for an id that is no concept, and for the passive ones.
const Range& concept_range(int cid);
/// The base damage of its blow at that level, as its card states it: 0 for a concept or a level that states none.
int concept_power(int cid, int lv);
/// The same of a second blow that its card states after the first, as the shockwave of a leap; 0 for none.
int concept_second_power(int cid, int lv);

}  // namespace cd
