/*
 * Splits URL-encoded text into a multimap of decoded fields, then reads strings and whole numbers
 * back out of it. ParseFields checks for UTF-8 on the raw text and again on each decoded name and
 * value, because percent escapes can produce arbitrary bytes. The number readers share ParseCount,
 * so a bad number ends in the same Refusal whether it came from a single field, a repeated one or
 * a comma list.
 */
#include "server/form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

namespace cd::server {
namespace {

int ParseCount(const std::string& name, std::string_view text, int most = std::numeric_limits<int>::max()) {
  int value = 0;
  const char* const end = text.data() + text.size();
  // Parsing stops at the first character that is no digit, so "12x" leaves stop short of end and
  // is refused. Empty text, a leading space or a plus sign gives an error at once.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || value < 0 || value > most) {
    throw Refusal(HttpStatus::BadRequest, "bad number in " + name);
  }
  return value;
}

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

/// A '%' that does not begin two hexadecimal digits stands for itself.
std::string Decode(std::string_view text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char each = text[at];
    // The bound keeps a cut-off escape such as "%4" literal. "%2B" becomes a plus sign, not a
    // space, since only a raw plus is turned into one.
    const int high = each == '%' && at + 2 < text.size() ? HexDigit(text[at + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[at + 2]) : -1;
    if (low >= 0) {
      decoded += static_cast<char>(high * 16 + low);
      at += 2;
    } else {
      decoded += each == '+' ? ' ' : each;
    }
  }
  return decoded;
}

/// How many bytes the sequence that `lead` begins has; 0 when no sequence begins with it.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

/// Well formed as the standard has it: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
  // Indexed by sequence length: the bytes C0 80 decode to 0, below the 0x80 that two bytes must
  // reach, so they are refused as overlong.
  constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
  constexpr char32_t kHighest = 0x10FFFF;
  constexpr char32_t kFirstSurrogate = 0xD800;
  constexpr char32_t kLastSurrogate = 0xDFFF;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || length > text.size() - at) return false;
    // The mask strips the length bits from the lead byte: E3 81 82 starts as 3, then grows to 0xC1
    // and 0x3042.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t next = 1; next < length; ++next) {
      const auto each = static_cast<unsigned char>(text[at + next]);
      if ((each & 0xC0) != 0x80) return false;
      point = point << 6 | (each & 0x3F);
    }
    if (point < kLeast[length] || point > kHighest || (point >= kFirstSurrogate && point <= kLastSurrogate))
      return false;
    at += length;
  }
  return true;
}

/// Every text that the server reads or keeps is UTF-8, as the JSON of its replies and its accounts must be.
void RefuseUnlessUtf8(std::string_view text) {
  if (!IsUtf8(text)) throw Refusal(HttpStatus::BadRequest, "the form is not UTF-8");
}

}  // namespace

Form::Fields ParseFields(std::string_view text) {
  // A field without a name is left out, but its bytes are still those of the request.
  RefuseUnlessUtf8(text);
  Form::Fields fields;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('&', start), text.size());
    const std::string_view field = text.substr(start, end - start);
    const std::size_t equals = std::min(field.find('='), field.size());
    if (equals > 0) {
      std::string name = Decode(field.substr(0, equals));
      // Without an equals sign, equals is the field's size; the clamp then gives an empty value
      // where substr would throw.
      std::string value = Decode(field.substr(std::min(equals + 1, field.size())));
      RefuseUnlessUtf8(name);
      RefuseUnlessUtf8(value);
      fields.emplace(std::move(name), std::move(value));
    }
    start = end + 1;
  }
  return fields;
}

Refusal::Refusal(Result result) : std::runtime_error(nlohmann::json{{"result", std::to_underlying(result)}}.dump()) {}

// The reason must be UTF-8, because dump throws on anything else.
Refusal::Refusal(HttpStatus status, std::string_view reason)
    : std::runtime_error(nlohmann::json{{"error", reason}}.dump()), status_(status) {}

const std::string& Form::Text(const std::string& name) const {
  const auto field = fields_.find(name);
  if (field == fields_.end()) throw Refusal(HttpStatus::BadRequest, "missing field " + name);
  return field->second;
}

int Form::Count(const std::string& name, int most) const { return ParseCount(name, Text(name), most); }

// An absent name gives an empty list here, not a Refusal as in Text.
std::vector<int> Form::Counts(const std::string& name) const {
  std::vector<int> counts;
  for (auto [field, end] = fields_.equal_range(name); field != end; ++field) {
    counts.push_back(ParseCount(name, field->second));
  }
  return counts;
}

std::vector<int> Form::CountList(const std::string& name) const {
  const std::string_view text = Text(name);
  std::vector<int> counts;
  // The loop also runs when start equals the size, so "3,5," has an empty third piece, which
  // ParseCount refuses, as it does an empty field.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    counts.push_back(ParseCount(name, text.substr(start, end - start)));
    start = end + 1;
  }
  return counts;
}

}  // namespace cd::server
