// The orders in which the lists show the player's concepts.
#pragma once

#include <string_view>
#include <vector>

#include "data/records.h"

namespace cd::collection {

enum class ConceptSortOrder { ById = 0, ByRarity = 1, ByLevel = 2, ByUses = 3, ByKind = 4 };
inline constexpr int kSortOrderCount = 5;

/// Empty for an unknown order.
std::string_view sort_type_string(ConceptSortOrder order);

/// An unknown order leaves the cards as they are.
std::vector<ConceptRef> ConceptSort(std::vector<ConceptRef> cards, ConceptSortOrder order);

}  // namespace cd::collection
