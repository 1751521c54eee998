// What a concept is to the dungeon: one row of a table, with its range and its effect.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "dungeon/floors/floor_controller.h"
#include "dungeon/hit.h"

namespace cd::dungeon {

class Cast;

/// A value for each of a concept's four levels.
template <typename T>
using ByLevel = std::array<T, 4>;

/// What a concept's preview marks, and what `Cast::Strike` hits.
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

enum class Condition {
  None,
  RoomOnly,
  DespiteParalysis,
  StatusOnly,  ///< Needs a bad status, and works despite paralysis too.
};

struct ConceptRule {
  int id;
  Range range;
  Prefab marker;
  /// One that takes time is a routine.
  std::variant<void (*)(Cast&), Routine (*)(Cast&)> effect;
  Condition condition = Condition::None;
  ByLevel<std::int64_t> soul_cost{};
};

// The tables, by kind of effect.
std::span<const ConceptRule> LineConcepts();
std::span<const ConceptRule> AreaConcepts();
std::span<const ConceptRule> MovementConcepts();
std::span<const ConceptRule> BuffConcepts();
std::span<const ConceptRule> ObjectConcepts();

/// Null for a passive concept, an empty slot or an unknown id.
const ConceptRule* FindConceptRule(int id);

std::vector<Masu*> SquaresIn(FloorController& floor, const Range& range, int lv);

}  // namespace cd::dungeon
