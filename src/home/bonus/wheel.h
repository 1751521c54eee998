// Where the login bonus's wheel stops, and how far it turns to get there.
#pragma once

#include <array>
#include <utility>

#include "engine/core/math.h"

namespace cd::home {

/// The last degrees, which the wheel takes slowly.
inline constexpr float kFinalCreep = 30;

/// The angle at which the wheel shows that many gems; an amount that it does not have stops on the smallest.
constexpr float SectorAngle(int gems) {
  constexpr std::array<std::pair<int, float>, 5> kSectors{{{15, 55}, {5, 110}, {10, 180}, {3, 250}, {30, 305}}};
  for (const auto& [prize, angle] : kSectors) {
    if (prize == gems) return angle;
  }
  return 0;
}

/// How the wheel's picture stands when it has turned that many degrees clockwise, which brings the prize drawn that
/// far anticlockwise of the top under the pointer.
inline Vec3 WheelEuler(float angle) { return {0, 0, -angle}; }

/// The degrees from `angle` forward to where the creep towards `target` begins.
constexpr float GuidedTurn(float angle, float target) {
  const float move = (target > angle + 90 ? target : target + 360) - angle - kFinalCreep;
  return move < 0 ? move + 360 : move;
}

}  // namespace cd::home
