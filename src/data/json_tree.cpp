/*
 * Parses a reply once into a shared, read-only tree and hands out nodes that point into it.
 * Lookups and lists yield further nodes, while the typed readers check a value's kind before they
 * extract it. The integer readers narrow step by step: Int calls IntIn, which calls Long. A misfit
 * ends in a ReplyError, often through Expected, which names the kind that was found.
 */
#include "data/json_tree.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace cd {
namespace {

using Json = nlohmann::ordered_json;

/// The first double that no longer fits 64 bits.
constexpr double kLongLimit = 0x1p63;

[[noreturn]] void Expected(std::string_view what, const Json& found) {
  throw ReplyError(fmt::format("expected {}, found {}", what, found.type_name()));
}

}  // namespace

std::optional<JsonTree> JsonTree::Parse(std::string_view text) {
  // The parser would take a deeper reply, but copying or printing a value recurses, and ran out of stack.
  if (!JsonNestsWithin(text)) return std::nullopt;
  auto value = std::make_shared<const Json>(Json::parse(text, nullptr, /*allow_exceptions=*/false));
  if (value->is_discarded()) return std::nullopt;
  return JsonTree(std::move(value));
}

bool JsonTree::Has(std::string_view key) const { return value_->contains(std::string(key)); }

bool JsonTree::IsNull() const { return value_->is_null(); }

JsonTree JsonTree::operator[](std::string_view key) const {
  // On a value that is no object, find gives end(), so that case throws below as a missing key
  // does.
  const auto found = value_->find(std::string(key));
  if (found == value_->end()) throw ReplyError(fmt::format("no key \"{}\"", key));
  // Points at the child but shares ownership of the whole tree, so nothing is copied.
  return JsonTree({value_, &*found});
}

std::vector<JsonTree> JsonTree::Items() const {
  // A null or a scalar throws here; an empty array gives an empty list.
  if (!value_->is_structured()) Expected("a list", *value_);
  std::vector<JsonTree> items;
  items.reserve(value_->size());
  for (const Json& item : *value_) items.push_back(JsonTree({value_, &item}));
  return items;
}

int JsonTree::Int() const { return IntIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

int JsonTree::IntIn(int min, int max) const {
  const std::int64_t number = Long();
  if (number < min || number > max) throw ReplyError(fmt::format("{} is outside {}..{}", number, min, max));
  return static_cast<int>(number);
}

std::int64_t JsonTree::Long() const {
  // The parser keeps non-negative integers as unsigned, so 9223372036854775808 would turn negative
  // in the conversion below. A float such as 1.0 is refused too.
  const bool too_large = value_->is_number_unsigned() && !std::in_range<std::int64_t>(value_->get<std::uint64_t>());
  if (!value_->is_number_integer() || too_large) Expected("an integer", *value_);
  return value_->get<std::int64_t>();
}

std::string JsonTree::Text() const {
  if (!value_->is_string()) Expected("a text", *value_);
  return value_->get<std::string>();
}

DateTime JsonTree::Date() const {
  const std::optional<DateTime> date = ParseDateTime(Text());
  if (!date) Expected("a date", *value_);
  return *date;
}

// Dumping a text would put quotes around it, and get_json_int could not parse those.
std::string JsonTree::ToString() const { return value_->is_string() ? Text() : value_->dump(); }

int get_json_int(const JsonTree& node) {
  const std::optional<int> number = ParseInt(node.ToString());
  if (!number) throw ReplyError("expected an integer or its text");
  return *number;
}

std::int64_t get_json_long(const JsonTree& node) {
  if (!node.value_->is_number_float()) return node.Long();
  const double number = node.value_->get<double>();
  // Checked before the cast, which is undefined for a double out of range. In range, -2.9 becomes
  // -2.
  if (std::abs(number) >= kLongLimit) Expected("a number of 64 bits", *node.value_);
  return static_cast<std::int64_t>(number);
}

}  // namespace cd
