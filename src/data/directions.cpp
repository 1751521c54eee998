/*
 * Treats the eight directions as places on the ring `pos_int`, so that turning is addition modulo
 * 8 and an angle is the place times 45 degrees. The patterns are written for facing up and are
 * turned by `direction_correct`.
 */
#include "data/directions.h"

#include <algorithm>

namespace cd {
namespace {

using enum DirectionCode;

constexpr float kDegreesPerRingStep = 45.0f;

/// The size of the ring for what is no direction.
std::size_t RingPosition(DirectionCode direction) { return std::ranges::find(pos_int, direction) - pos_int.begin(); }

}  // namespace

std::array<DirectionCode, 2> enemy_direction(DirectionCode direction) {
  switch (direction) {
    case Up: return {UpLeft, UpRight};
    case Left: return {UpLeft, DownLeft};
    case Right: return {UpRight, DownRight};
    case Down: return {DownLeft, DownRight};
    case UpLeft: return {Up, Left};
    case DownLeft: return {Left, Down};
    case UpRight: return {Up, Right};
    case DownRight: return {Right, Down};
    default: return {Up, Up};
  }
}

void direction_correct(std::span<DirectionCode> pattern, DirectionCode facing) {
  for (DirectionCode& direction : pattern) {
    // Facing right (place 2), up-left (place 7) becomes (2 + 7) % 8 = 1, up-right. `None` has
    // place 8, which wraps to 0 and so counts as up.
    direction = pos_int[(RingPosition(facing) + RingPosition(direction)) % pos_int.size()];
  }
}

glm::vec3 get_direction_eular(DirectionCode direction, float adjust) {
  const std::size_t position = RingPosition(direction);
  // Without this, `None` would come out as 360 degrees plus `adjust`.
  if (position == pos_int.size()) return glm::vec3(0.0f);
  return {0.0f, static_cast<float>(position) * kDegreesPerRingStep + adjust, 0.0f};
}

std::vector<DirectionCode> round_range() { return {Up, Left, Right, Down, UpLeft, DownLeft, UpRight, DownRight}; }
std::vector<DirectionCode> wide_range() { return {Up, UpLeft, UpRight}; }
std::vector<DirectionCode> slanting_range() { return {UpLeft, UpRight}; }
std::vector<DirectionCode> fb_range() { return {Up, Down}; }
std::vector<DirectionCode> frl_range() { return {Up, Left, Right}; }

}  // namespace cd
