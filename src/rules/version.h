// How the game and the server compare an installed version with the lowest that the server still serves.
#pragma once

#include <optional>
#include <string_view>

namespace cd::rules {

/// Whether `installed` is at least `lowest`. Major, minor and patch are compared as numbers, each only when those
/// before it are equal, and nothing after the patch's digits counts, so "1.0.0-rc1" is 1.0.0. None when a part that had
/// to be compared is not digits alone, such as " 1" or "+2".
std::optional<bool> IsAtLeast(std::string_view installed, std::string_view lowest);

}  // namespace cd::rules
