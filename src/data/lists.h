// Small helpers for lists and numbers: their texts, and shuffles.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/records.h"
#include "engine/core/random.h"

namespace cd {

/// From 10,000 on, the amount in 万, 億 or 兆 with two decimals.
std::string capital_text_no_zeny(std::int64_t amount);

// The elements joined by ",".
std::string data_text_string(std::span<const std::string> list);
std::string data_text_int(std::span<const int> list);
std::string data_text_float(std::span<const float> list);

template <std::ranges::forward_range List, typename T>
bool Holds(const List& list, const T& value) {
  return std::ranges::find(list, value) != std::ranges::end(list);
}

/// The same elements in a random order.
template <typename T>
std::vector<T> random_sort_list(Random& random, std::vector<T> remaining) {
  std::vector<T> drawn;
  drawn.reserve(remaining.size());
  while (!remaining.empty()) {
    const auto next = remaining.begin() + random.Int(0, static_cast<int>(remaining.size()));
    drawn.push_back(std::move(*next));
    remaining.erase(next);
  }
  return drawn;
}

std::vector<ConceptRef> random_sort_list_gacha(Random& random, std::vector<ConceptRef> cards);

}  // namespace cd
