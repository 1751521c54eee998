/*
 * Groups the draws now on offer into banners and words the terms shown with them. GroupBanners
 * follows a fixed table of pages; other functions tell payment and kind from a draw's price, title
 * and card count. The texts take most of their numbers from the rules passed in, and no state is
 * kept between calls.
 */
#include "collection/gacha/banners.h"

#include <algorithm>

#include <fmt/format.h>

namespace cd::collection {
namespace {

constexpr int kStepUpCards = 10;
constexpr int kFirstPermanentYear = 2020;

struct Page {
  std::vector<int> ids;
  Explanation explanation;
};

using enum Explanation::Kind;
// The order here is the order of the banners, and ids in one entry share a banner. A draw whose id
// is not listed does not appear.
const Page gacha_list[] = {
    {{6, 7}, {Pickup}}, {{8, 9}, {Pickup}}, {{10, 11}, {Pickup}}, {{12, 13}, {Pickup}}, {{14, 15}, {Pickup}},
    {{4}, {Standard}},  {{3}, {Standard}},  {{1}, {None}},        {{5}, {Limited}},
};

}  // namespace

std::vector<Banner> GroupBanners(std::span<const GachaItem> gachas, DateTime now) {
  std::vector<Banner> banners;
  for (const Page& page : gacha_list) {
    Banner banner{.explanation = page.explanation};
    for (const int id : page.ids) {
      const auto draw = std::ranges::find(gachas, id, &GachaItem::id);
      // Both ends of the period count as open. If 6 has ended and 7 still runs, their banner holds
      // 7 alone.
      if (draw != gachas.end() && draw->from_time <= now && now <= draw->end_time) banner.draws.push_back(*draw);
    }
    // Leaving out empty banners is what lets ShowsStep read the first draw without a check.
    if (!banner.draws.empty()) banners.push_back(std::move(banner));
  }
  return banners;
}

Payment PaymentOf(const GachaItem& draw) {
  // Tested first, so a draw with a price below 1 costs stamina whatever its title says.
  if (draw.price < 1) return Payment::Stamina;
  return IsLimited(draw) ? Payment::PaidGems : Payment::Gems;
}

// The match is on part of the title and heeds case: "Limited" counts, "limit" does not.
bool IsLimited(const GachaItem& draw) { return draw.title.contains("Limit"); }

bool IsPickup(const GachaItem& draw) { return draw.title.contains("pickup"); }

bool ShowsStep(const Banner& banner) {
  const GachaItem& draw = banner.draws.front();
  return banner.draws.size() == 1 && PaymentOf(draw) == Payment::Gems && draw.emissions == kStepUpCards;
}

std::string PeriodText(const GachaItem& draw) {
  const DateParts end = SplitDateTime(draw.end_time);
  // An end in 2020 or later is taken as no end at all and gives an empty text. An end on 5 March
  // 2019 at 9:07 gives "期間：3/5 09:07 まで".
  if (end.year >= kFirstPermanentYear) return {};
  return fmt::format("期間：{}/{} {:02}:{:02} まで", end.month, end.day, end.hour, end.minute);
}

int MostCards(const Banner& banner) {
  int most = 0;
  for (const GachaItem& draw : banner.draws) most = std::max(most, draw.emissions);
  return most;
}

std::pair<std::string, std::string> LimitedTerms(const rules::Draws& draws, int cards) {
  const std::string least = rules::AtLeast(draws.limited_least_rarity);
  return {least + "確定ガチャ", fmt::format("・有償スカルジェムでのみ引けます。\n・おひとり様1回限りです。\n"
                                            "・{}枚のうち1枚は{}が確定します。\n・セレクトチケットが{}個届きます。",
                                            cards, least, draws.limited_tickets)};
}

std::string StandardTerms(const rules::Draws& draws) {
  std::string steps;
  // The arrow goes before each step but the first, so three steps are joined by two arrows.
  for (const int rarity : draws.step_up_least_rarity) steps += (steps.empty() ? "" : " → ") + rules::AtLeast(rarity);
  return fmt::format(
      "・一部の★{}概念は、仲間を連れてきます。\n・ステップアップガチャは引くたびに、\n"
      "　{} が1枚確定します。\n・ステップ{}の次はステップ1に戻ります。",
      rules::kTopRarity, steps, rules::kStepUpSteps);
}

std::string PickupMark(const rules::Draws& draws) { return fmt::format("{}倍！", draws.featured_weight); }

std::string FeatureTerms(const rules::Draws& draws, int rarity, int cards) {
  std::string terms = fmt::format("・出現率がほかの★{}概念の{}倍になります。", rarity, draws.featured_weight);
  // A draw of a single card leaves out the line about the guaranteed one.
  if (cards > 1)
    terms += fmt::format("\n・{}回引くと{}が1枚確定します。", cards, rules::AtLeast(draws.featured_least_rarity));
  return terms;
}

// Lists the rarities from the top down, then drops rows of 0 from the low end until one with a
// chance, or the last row, is left. Percentages of 3, 0, 97, 0 and 0 keep the first three rows,
// the 0 between them included.
std::vector<ShownOdds> OddsRows(const rules::Draws& draws) {
  std::vector<ShownOdds> rows;
  for (int rarity = rules::kTopRarity; rarity >= 1; --rarity)
    rows.push_back({rarity, rules::OfRarity(draws.odds, rarity)});
  while (rows.size() > 1 && rows.back().percent == 0) rows.pop_back();
  return rows;
}

}  // namespace cd::collection
