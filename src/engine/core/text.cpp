/*
 * Splits, trims, parses and converts text without keeping any state. The number parsers share
 * ParseNumber, which trims and then wants every remaining character used; ParseIntList hands the
 * fields from Split to ParseInt. A text that does not parse gives an empty optional, not a partial
 * value.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

#include <unicode/utf8.h>

namespace cd {
namespace {

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus, so one is dropped. "+-5" keeps it and fails; otherwise it
  // would pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Rejects "", a value out of range and, through `stop`, leftovers as in "12x".
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> fields;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    fields.emplace_back(text.substr(0, end));
  }
  fields.emplace_back(text);
  return fields;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // The result points into the caller's characters and is valid only as long as they are.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 for ever. Inserted text is not searched again: "aaa" with
  // "aa" to "b" gives "ba".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseNumber<float>(text);
  // from_chars also reads "inf" and "nan".
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::vector<int>> ParseIntList(std::string_view text, char separator) {
  std::vector<int> values;
  // Split would give one empty field, which ParseInt rejects.
  if (text.empty()) return values;
  for (const std::string& field : Split(text, separator)) {
    const std::optional<int> value = ParseInt(field);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

bool JsonNestsWithin(std::string_view text, int deepest) {
  int depth = 0;
  bool in_text = false;
  bool escaped = false;
  for (const char c : text) {
    if (in_text) {
      // Uses `escaped` as the previous character left it. After two backslashes it is false again,
      // so a quote there ends the string.
      in_text = escaped || c != '"';
      escaped = !escaped && c == '\\';
    } else if (c == '"') {
      in_text = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::string WithCommas(std::int64_t value) {
  std::string text = std::to_string(value);
  const std::size_t sign = value < 0 ? 1 : 0;
  // Works from the right, so places further left stay valid. The sign is no digit: -123456 gives
  // "-123,456", not "-,123,456".
  for (std::size_t at = text.size(); at > sign + 3;) text.insert(at -= 3, ",");
  return text;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t at = 0; at < text.size();) {
    UChar32 code_point = 0;
    U8_NEXT_OR_FFFD(text.data(), at, text.size(), code_point);
    decoded.push_back(static_cast<char32_t>(code_point));
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  // Leaves room for the longest encoding of each code point, because U8_APPEND_UNSAFE checks
  // neither the space nor the code point.
  std::string encoded(text.size() * U8_MAX_LENGTH, '\0');
  std::size_t length = 0;
  for (const char32_t code_point : text) U8_APPEND_UNSAFE(encoded.data(), length, code_point);
  encoded.resize(length);
  return encoded;
}

// Drops the trail bytes, then the lead byte or ASCII character before them.
std::string DropLastCharacter(std::string_view text) {
  while (!text.empty() && U8_IS_TRAIL(text.back())) text.remove_suffix(1);
  if (!text.empty()) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace cd
