/*
 * Orders a list of concepts by a chosen key, greatest first, and gives the label of that order.
 * IsKnown guards both public functions, so a value outside the enum reaches neither the label
 * table nor the sort.
 */
#include "collection/rules/concept_sort.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace cd::collection {
namespace {

bool IsKnown(ConceptSortOrder order) { return order >= ConceptSortOrder::ById && order <= ConceptSortOrder::ByKind; }

/// The greatest comes first.
int FirstKey(const ConceptField& card, ConceptSortOrder order) {
  switch (order) {
    case ConceptSortOrder::ById: return card.id;
    case ConceptSortOrder::ByRarity: return card.rare;
    case ConceptSortOrder::ByLevel: return card.lv;
    case ConceptSortOrder::ByUses: return card.mp;
    // Negated, so that the descending sort puts the lowest kind first.
    case ConceptSortOrder::ByKind: return -std::to_underlying(card.type);
  }
  return 0;
}

}  // namespace

std::string_view sort_type_string(ConceptSortOrder order) {
  static constexpr std::array<std::string_view, kSortOrderCount> kLabels{"入手順", "レア度順", "覚醒順", "使用回数順",
                                                                         "タイプ順"};
  return IsKnown(order) ? kLabels[std::to_underlying(order)] : "";
}

std::vector<ConceptRef> ConceptSort(std::vector<ConceptRef> cards, ConceptSortOrder order) {
  if (!IsKnown(order)) return cards;
  std::ranges::sort(cards, std::greater(), [order](const ConceptRef& card) {
    // std::ranges::sort is not stable, so ties are settled by rarity, concept id and the card's
    // own id, each descending.
    return std::tuple(FirstKey(*card, order), card->rare, card->concept_id, card->id);
  });
  return cards;
}

}  // namespace cd::collection
