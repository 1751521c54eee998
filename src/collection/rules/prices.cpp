/*
 * Adds up the cost of levels one by one, and looks up the souls that a rarity trades or sells for.
 */
#include "collection/rules/prices.h"

#include "data/rule_tables.h"

namespace cd::collection {

std::int64_t LevelCost(int lv, int levels) {
  std::int64_t cost = 0;
  for (int step = 1; step <= levels; ++step) cost += next_exp(lv + step);
  return cost;
}

// Spends from a local copy: at level 3 it pays next_exp(4), then next_exp(5), until the next level
// is too dear or the maximum is reached.
int AffordableLevels(int lv, std::int64_t soul) {
  int reached = lv;
  while (reached < rules::kMaxLevel && next_exp(reached + 1) <= soul) soul -= next_exp(++reached);
  return reached - lv;
}

std::int64_t TradePrice(const rules::Prices& prices, int rare) { return rules::OfRarity(prices.trade_souls, rare); }

std::int64_t SalePrice(const rules::Prices& prices, int rare) { return rules::OfRarity(prices.sale_souls, rare); }

}  // namespace cd::collection
