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

}  // namespace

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
