// Small operations on UTF-8 text. None of them depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace cd {

/// Keeps empty fields, so "" gives one empty field.
std::vector<std::string> Split(std::string_view text, char separator = ',');

template <typename Range>
std::string Join(const Range& values, std::string_view separator = ",") {
  return fmt::format("{}", fmt::join(values, separator));
}

std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

/// The whole text must be the number, but for white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// "1,2,3" as numbers; "" is the empty list. None when any field is no integer.
std::optional<std::vector<int>> ParseIntList(std::string_view text, char separator = ',');

/// How deeply the lists and objects of JSON from outside may nest: far deeper than any reply or file of the game, and
/// far less deep than a reader that recurses could bear.
inline constexpr int kDeepestJson = 64;

/// Whether the lists and objects of the JSON `text` nest no deeper than `deepest`. Exact for valid JSON; what is not
/// JSON may count either way, since no parser takes it.
bool JsonNestsWithin(std::string_view text, int deepest = kDeepestJson);

/// 1234567 as "1,234,567".
std::string WithCommas(std::int64_t value);

/// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The text without its last code point; "" stays "".
std::string DropLastCharacter(std::string_view text);

}  // namespace cd
