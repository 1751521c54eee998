#include "rules/version.h"

#include <charconv>
#include <cstddef>

namespace cd::rules {
namespace {

constexpr std::size_t kComparedParts = 3;
constexpr std::string_view kSpace = " \t\r\n";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

/// The part at `index` of a version whose parts are joined by dots; none when it is missing or not a number.
std::optional<int> Part(std::string_view version, std::size_t index) {
  for (; index > 0; --index) {
    const std::size_t dot = version.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    version.remove_prefix(dot + 1);
  }
  std::string_view text = Trim(version.substr(0, version.find('.')));
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || stop != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<bool> IsAtLeast(std::string_view installed, std::string_view lowest) {
  for (std::size_t index = 0; index < kComparedParts; ++index) {
    const std::optional<int> have = Part(installed, index);
    const std::optional<int> needed = Part(lowest, index);
    if (!have || !needed) return std::nullopt;
    if (*have != *needed) return *have > *needed;
  }
  return true;
}

}  // namespace cd::rules
