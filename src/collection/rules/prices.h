// What growing, generating and selling cost or bring, in souls.
#pragma once

#include <cstdint>

namespace cd::collection {

inline constexpr int kTradeMaterials = 5;
inline constexpr int kMaxSale = 10;

/// Of rising by `levels` from level `lv`, to 50 at most.
std::int64_t LevelCost(int lv, int levels);
/// How many levels above `lv` the souls pay for.
int AffordableLevels(int lv, std::int64_t soul);

/// Both are 0 for an unknown rarity.
std::int64_t TradePrice(int rare);
std::int64_t SalePrice(int rare);

}  // namespace cd::collection
