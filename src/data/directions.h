// Arithmetic on grid directions, and the patterns from which attack ranges are built.
#pragma once

#include <array>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "data/codes.h"

namespace cd {

/// The eight directions, clockwise from up.
inline constexpr std::array pos_int = {
    DirectionCode::Up,   DirectionCode::UpRight,  DirectionCode::Right, DirectionCode::DownRight,
    DirectionCode::Down, DirectionCode::DownLeft, DirectionCode::Left,  DirectionCode::UpLeft,
};

/// The two directions 45 degrees to either side; up twice for what is no direction.
std::array<DirectionCode, 2> enemy_direction(DirectionCode direction);

/// Turns, in place, a pattern written for facing up so that it faces `facing`.
void direction_correct(std::span<DirectionCode> pattern, DirectionCode facing);

/// Euler degrees that face `direction`, turned `adjust` further; the zero rotation for what is no direction.
glm::vec3 get_direction_eular(DirectionCode direction, float adjust);

// Patterns for an actor facing up.
std::vector<DirectionCode> round_range();     ///< All eight neighbours, in the order of their codes.
std::vector<DirectionCode> wide_range();      ///< Front and the two front diagonals.
std::vector<DirectionCode> slanting_range();  ///< The two front diagonals.
std::vector<DirectionCode> fb_range();        ///< Front and back.
std::vector<DirectionCode> frl_range();       ///< Front, left and right.

}  // namespace cd
