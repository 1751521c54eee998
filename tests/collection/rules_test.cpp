/*
 * Checks the rules behind the collection: the order of concept cards, the preview of a concept's
 * range, prices, and which replies count as refusals. The tests call plain functions and share
 * nothing but the colour constants. Orders and ranges are compared with literal ids and cells,
 * while the cost of levels is added up from `next_exp` and so follows a changed table.
 */
#include <map>

#include <gtest/gtest.h>

#include "collection/rules/concept_sort.h"
#include "collection/rules/prices.h"
#include "collection/rules/range_preview.h"
#include "data/replies.h"
#include "data/rule_tables.h"

namespace cd::collection {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

TEST(ConceptSort, EachOrderBreaksTiesByRarityAndThenByConcept) {
  using enum ConceptKind;
  // Three attacks with equal level and uses make the ties: rarity puts id 4 first, then concept 11
  // puts id 2 before id 3, whose concept is 10.
  const ConceptField fields[] = {
      {.id = 3, .concept_id = 10, .rare = 1, .lv = 1, .mp = 10, .type = Attack},
      {.id = 1, .concept_id = 44, .rare = 5, .lv = 1, .mp = 2, .type = Heal},
      {.id = 5, .concept_id = 38, .rare = 3, .lv = 4, .mp = 0, .type = Passive},
      {.id = 4, .concept_id = 2, .rare = 3, .lv = 1, .mp = 10, .type = Attack},
      {.id = 2, .concept_id = 11, .rare = 1, .lv = 1, .mp = 10, .type = Attack},
  };
  std::vector<ConceptRef> cards;
  for (const ConceptField& field : fields) cards.push_back(std::make_shared<ConceptField>(field));

  using enum ConceptSortOrder;
  // Sorting by this number leaves the cards as they were given.
  constexpr auto kUnknown = static_cast<ConceptSortOrder>(7);
  const std::map<ConceptSortOrder, std::vector<int>> expected{
      {ById, {5, 4, 3, 2, 1}},   {ByRarity, {1, 5, 4, 2, 3}}, {ByLevel, {5, 1, 4, 2, 3}},
      {ByUses, {4, 2, 3, 1, 5}}, {ByKind, {4, 2, 3, 1, 5}},   {kUnknown, {3, 1, 5, 4, 2}},
  };
  for (const auto& [order, ids] : expected) {
    std::vector<int> sorted;
    for (const ConceptRef& card : ConceptSort(cards, order)) sorted.push_back(card->id);
    EXPECT_EQ(sorted, ids) << "order " << std::to_underlying(order);
  }
  EXPECT_EQ(sort_type_string(kUnknown), "");

  // Until now uses and kind gave the same ids. With `mp` at 30 the healing card leads by uses, yet
  // an attack still leads by kind.
  cards[1]->mp = 30;
  EXPECT_EQ(ConceptSort(cards, ByUses).front(), cards[1]);
  EXPECT_EQ(ConceptSort(cards, ByKind).front(), cards[3]);
}

TEST(RangePreview, ShowsTheShapeForTheConceptAndItsLevel) {
  // Cells are numbered along rows of nine, with the player on 49: one step ahead is 40, one behind
  // is 58, and the sides are 48 and 50. Five steps ahead end at 4, in the top row.
  const std::vector three{40, 31, 22};
  const std::vector five{40, 31, 22, 13, 4};
  // Some concepts appear at the two levels around a change of shape, such as 29 at 3 and 4. Cells
  // are compared in order, not as a set. Concept 38 has no range but a text of "--", while 0 and
  // 112 get an empty preview.
  const struct {
    int cid;
    int lv;
    RangePreview expected;
  } cases[] = {
      {1, 1, {{49}, kBlue, "自身を対象"}},
      {4, 1, {{49}, kGreen, "自身を対象"}},
      {13, 1, {{40}, kBlue, "前方1マス"}},
      {14, 1, {{31}, kRed, "前方2マス目"}},
      {3, 1, {{40, 39, 41}, kRed, "前方横3マス"}},
      {17, 1, {{39, 41}, kRed, "前方斜め前2マス"}},
      {94, 1, {{40, 48, 50}, kRed, "前と左右1マス"}},
      {9, 1, {{40, 48, 50, 58, 39, 57, 41, 59}, kRed, "自身中心範囲1マス"}},
      {29, 3, {three, kRed, "前方3マス"}},
      {29, 4, {five, kRed, "前方5マス"}},
      {91, 2, {three, kRed, "前方3マス"}},
      {91, 3, {five, kRed, "前方5マス"}},
      {32, 3, {{40, 31}, kRed, "前方2マス"}},
      {32, 4, {{40, 31, 58, 67}, kRed, "前方後方２マス"}},
      {56, 1, {five, kRed, "前方一直線"}},
      {99, 1, {five, kBlue, "前方一直線"}},
      {38, 1, {{}, {}, "--"}},
      {0, 1, {}},
      {112, 1, {}},
  };
  for (const auto& [cid, lv, expected] : cases) {
    SCOPED_TRACE(testing::Message() << "concept " << cid << " at level " << lv);
    const RangePreview preview = CheckConcept(cid, lv);
    EXPECT_EQ(preview.cells, expected.cells);
    EXPECT_EQ(preview.color, expected.color);
    EXPECT_EQ(preview.text, expected.text);
  }
  EXPECT_EQ(CheckConcept(36, 1).cells.size(), 80u);
}

TEST(RangePreview, EveryAttackReachesOthersInsideTheGrid) {
  for (int cid = 1; cid <= kConceptCount; ++cid) {
    if (concept_type(cid) != ConceptKind::Attack) continue;
    const std::vector<int> cells = CheckConcept(cid, rules::kTopConceptLevel).cells;
    EXPECT_FALSE(cells.empty()) << cid;
    for (const int cell : cells) {
      EXPECT_TRUE(cell >= 0 && cell < kRangeGridSide * kRangeGridSide && cell != kPlayerCell) << cid;
    }
  }
}

TEST(Prices, SoulsBuyLevelsUpToTheLastOne) {
  // A level is priced by the number it reaches: from 9, two levels cost the entries of 10 and 11.
  const std::int64_t two_levels = next_exp(10) + next_exp(11);
  EXPECT_EQ(LevelCost(9, 0), 0);
  EXPECT_EQ(LevelCost(9, 2), two_levels);
  EXPECT_EQ(AffordableLevels(9, two_levels), 2);
  EXPECT_EQ(AffordableLevels(9, two_levels - 1), 1);
  // Even with about a trillion souls the last level is the limit: 48 rises by two, to 50.
  EXPECT_EQ(AffordableLevels(48, std::int64_t{1} << 40), 2);
  EXPECT_EQ(AffordableLevels(rules::kMaxLevel, std::int64_t{1} << 40), 0);
}

TEST(Prices, AnUnknownRarityHasNone) {
  for (const int rare : {0, rules::kTopRarity + 1}) {
    EXPECT_EQ(TradePrice(rules::Prices{}, rare), 0);
    EXPECT_EQ(SalePrice(rules::Prices{}, rare), 0);
  }
}

TEST(Refusals, OnlyAnotherResultOrNoReplyIsAFailure) {
  EXPECT_TRUE(IsNotRefused(JsonTree::Parse(R"({"result": 200})")));
  // A reply without a `result` is accepted, but one whose `result` is not a number is refused.
  EXPECT_TRUE(IsNotRefused(JsonTree::Parse("{}")));
  EXPECT_FALSE(IsNotRefused(JsonTree::Parse(R"({"result": 409})")));
  EXPECT_FALSE(IsNotRefused(JsonTree::Parse(R"({"result": "no"})")));
  EXPECT_FALSE(IsNotRefused(std::nullopt));
}

}  // namespace
}  // namespace cd::collection
