#include "collection/rules/prices.h"

#include <array>

#include "data/rule_tables.h"

namespace cd::collection {
namespace {

std::int64_t ByRarity(const std::array<int, kMaxRarity>& prices, int rare) {
  return rare >= 1 && rare <= kMaxRarity ? prices[rare - 1] : 0;
}

}  // namespace

std::int64_t LevelCost(int lv, int levels) {
  std::int64_t cost = 0;
  for (int step = 1; step <= levels; ++step) cost += next_exp(lv + step);
  return cost;
}

int AffordableLevels(int lv, std::int64_t soul) {
  int reached = lv;
  while (reached < kMaxCharaLevel && next_exp(reached + 1) <= soul) soul -= next_exp(++reached);
  return reached - lv;
}

std::int64_t TradePrice(int rare) { return ByRarity({100, 500, 3000, 10000, 50000}, rare); }

std::int64_t SalePrice(int rare) { return ByRarity({20, 100, 500, 1500, 5000}, rare); }

}  // namespace cd::collection
