#include "server/form.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

namespace cd::server {
namespace {

int ParseCount(const std::string& name, std::string_view text, int most = std::numeric_limits<int>::max()) {
  int value = 0;
  const char* const end = text.data() + text.size();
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

}  // namespace

Form::Fields ParseFields(std::string_view text) {
  Form::Fields fields;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('&', start), text.size());
    const std::string_view field = text.substr(start, end - start);
    const std::size_t equals = std::min(field.find('='), field.size());
    if (equals > 0) {
      fields.emplace(Decode(field.substr(0, equals)), Decode(field.substr(std::min(equals + 1, field.size()))));
    }
    start = end + 1;
  }
  return fields;
}

Refusal::Refusal(Result result) : std::runtime_error(nlohmann::json{{"result", std::to_underlying(result)}}.dump()) {}

Refusal::Refusal(HttpStatus status, std::string_view reason)
    : std::runtime_error(nlohmann::json{{"error", reason}}.dump()), status_(status) {}

const std::string& Form::Text(const std::string& name) const {
  const auto field = fields_.find(name);
  if (field == fields_.end()) throw Refusal(HttpStatus::BadRequest, "missing field " + name);
  return field->second;
}

int Form::Count(const std::string& name, int most) const { return ParseCount(name, Text(name), most); }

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
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    counts.push_back(ParseCount(name, text.substr(start, end - start)));
    start = end + 1;
  }
  return counts;
}

}  // namespace cd::server
