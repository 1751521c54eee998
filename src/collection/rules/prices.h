// What growing, generating and selling cost or bring, in souls.
#pragma once

#include <cstdint>

#include "rules/rules.h"

namespace cd::collection {

/// Of rising by `levels` from level `lv`, to 50 at most.
std::int64_t LevelCost(int lv, int levels);
/// How many levels above `lv` the souls pay for.
int AffordableLevels(int lv, std::int64_t soul);

/// Both are 0 for an unknown rarity.
std::int64_t TradePrice(const rules::Prices& prices, int rare);
std::int64_t SalePrice(const rules::Prices& prices, int rare);

}  // namespace cd::collection
