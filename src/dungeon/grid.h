// Places and directions on a floor's grid, and where they lie in the world.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "data/codes.h"
#include "engine/core/math.h"

namespace cd::dungeon {

/// A square's column and row, or the offset between two squares. y grows downward.
struct Point {
  int x = 0;
  int y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
  friend constexpr Point operator*(Point a, int times) { return {a.x * times, a.y * times}; }
  bool operator==(const Point&) const = default;
};

/// Stands for "no square" in a target.
inline constexpr Point kNowhere{-1, -1};

/// In the order of their codes.
inline constexpr std::array kDirections = {
    DirectionCode::Up,     DirectionCode::Left,     DirectionCode::Right,   DirectionCode::Down,
    DirectionCode::UpLeft, DirectionCode::DownLeft, DirectionCode::UpRight, DirectionCode::DownRight,
};
inline constexpr std::array kStraightDirections = {DirectionCode::Up, DirectionCode::Left, DirectionCode::Right,
                                                   DirectionCode::Down};

/// False for `None` and `Wander`.
constexpr bool IsDirection(DirectionCode code) { return code >= DirectionCode::Up && code <= DirectionCode::DownRight; }
constexpr bool IsDiagonal(DirectionCode code) { return IsDirection(code) && code >= DirectionCode::UpLeft; }

/// One square in that direction; (0, 0) for what is no direction.
constexpr Point StepOf(DirectionCode direction) {
  constexpr std::array<Point, 8> kSteps = {{{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
  return IsDirection(direction) ? kSteps[static_cast<std::size_t>(direction)] : Point{};
}

/// The direction with the offset's signs; `None` for (0, 0).
constexpr DirectionCode DirectionOf(Point offset) {
  const Point step{std::clamp(offset.x, -1, 1), std::clamp(offset.y, -1, 1)};
  const auto found = std::ranges::find(kDirections, step, StepOf);
  return found == kDirections.end() ? DirectionCode::None : *found;
}

constexpr DirectionCode Opposite(DirectionCode direction) { return DirectionOf(-StepOf(direction)); }

/// In steps, where a diagonal one counts as one.
constexpr int Distance(Point a, Point b) { return std::max({a.x - b.x, b.x - a.x, a.y - b.y, b.y - a.y}); }

// World units.
inline constexpr float kSquareSize = 5.0f;
inline constexpr float kGroundHeight = 2.5f;
inline constexpr float kMarkerHeight = 2.55f;
inline constexpr float kBlastHeight = 2.0f;
inline constexpr float kEffectHeight = 5.0f;
/// Of the origin of the player, a monster or an object.
inline constexpr float kActorHeight = 5.2f;

inline Vec3 WorldPosition(Point cell, float height = 0.0f) {
  return {kSquareSize * static_cast<float>(cell.x), height, -kSquareSize * static_cast<float>(cell.y)};
}

/// The square whose centre is nearest to a world position; it may lie outside the floor.
inline Point CellAt(Vec3 position) {
  return {static_cast<int>(std::lround(position.x / kSquareSize)),
          static_cast<int>(std::lround(-position.z / kSquareSize))};
}

}  // namespace cd::dungeon
