/*
 * Turns amounts and lists into text, and offers the shuffle template as a plain function for
 * cards.
 */
#include "data/lists.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace cd {
namespace {

struct Unit {
  std::int64_t size;
  std::string_view name;
};

constexpr Unit kUnitsLargestFirst[] = {{1'000'000'000'000, "兆"}, {100'000'000, "億"}, {10'000, "万"}};

}  // namespace

std::string capital_text_no_zeny(std::int64_t amount) {
  for (const auto& [size, name] : kUnitsLargestFirst) {
    // The first unit that fits wins, hence the order of the table: 25,000 gives 2.50万. Smaller and
    // negative amounts fit none and fall through to plain digits.
    if (amount >= size) return fmt::format("{:.2f}{}", static_cast<float>(amount) / static_cast<float>(size), name);
  }
  return fmt::to_string(amount);
}

std::string data_text_string(std::span<const std::string> list) { return Join(list); }
std::string data_text_int(std::span<const int> list) { return Join(list); }
std::string data_text_float(std::span<const float> list) { return Join(list); }

std::vector<ConceptRef> random_sort_list_gacha(Random& random, std::vector<ConceptRef> cards) {
  return random_sort_list(random, std::move(cards));
}

}  // namespace cd
