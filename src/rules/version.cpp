#include "rules/version.h"

#include <charconv>
#include <cstddef>

namespace cd::rules {
namespace {

constexpr std::size_t kPatch = 2;

/// The part at `index` of a version whose parts are joined by dots; none when it is missing or not a number. A part
/// is digits alone, but for the patch, after whose digits anything may follow.
std::optional<int> Part(std::string_view version, std::size_t index) {
  for (std::size_t skipped = 0; skipped < index; ++skipped) {
    const std::size_t dot = version.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    version.remove_prefix(dot + 1);
  }
  const char* const end = version.data() + version.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(version.data(), end, number);
  if (error != std::errc{} || version.starts_with('-')) return std::nullopt;
  if (index < kPatch && stop != end && *stop != '.') return std::nullopt;
  return number;
}

}  // namespace

std::optional<bool> IsAtLeast(std::string_view installed, std::string_view lowest) {
  for (std::size_t index = 0; index <= kPatch; ++index) {
    const std::optional<int> have = Part(installed, index);
    const std::optional<int> needed = Part(lowest, index);
    if (!have || !needed) return std::nullopt;
    if (*have != *needed) return *have > *needed;
  }
  return true;
}

}  // namespace cd::rules
