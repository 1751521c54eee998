/*
 * Checks how gacha draws are grouped into banners, and the texts shown for a banner's period,
 * promises and odds. The grouping tests make draws with `Draw` and compare the ids that `PagesOf`
 * reads from the banners. The tests of the terms compare Japanese sentences, on default rules and
 * on changed ones, so a new default in the rules also changes what is expected here.
 */
#include "collection/gacha/banners.h"

#include <gmock/gmock.h>

namespace cd::collection {
namespace {

using Pages = std::vector<std::vector<int>>;

const DateTime kNow = MakeDateTime(2019, 3, 5, 9, 7);
constexpr std::chrono::seconds kTick{1};

// With both times left at `kNow` the period is a single moment, and the draw still counts as open:
// both ends belong to the period.
GachaItem Draw(int id, DateTime from = kNow, DateTime end = kNow) {
  return {.id = id, .from_time = from, .end_time = end};
}

Pages PagesOf(const std::vector<GachaItem>& gachas) {
  Pages pages;
  for (const Banner& banner : GroupBanners(gachas, kNow)) {
    pages.emplace_back();
    for (const GachaItem& draw : banner.draws) pages.back().push_back(draw.id);
  }
  return pages;
}

TEST(Banners, KnownDrawsInTheirPeriodKeepTheGamesOrder) {
  // Draw 2 belongs to no banner and drops out, and 7 given before 6 still comes out as {6, 7}.
  EXPECT_EQ(PagesOf({Draw(1), Draw(2), Draw(3), Draw(4), Draw(5), Draw(7), Draw(6)}),
            (Pages{{6, 7}, {4}, {3}, {1}, {5}}));
  EXPECT_EQ(PagesOf({Draw(1, kNow + kTick, kNow + kTick), Draw(3, kNow - kTick, kNow - kTick)}), Pages{});
}

TEST(Banners, HalfAPairIsABannerOfItsOwn) {
  EXPECT_EQ(PagesOf({Draw(6), Draw(9), Draw(10), Draw(11)}), (Pages{{6}, {9}, {10, 11}}));
}

TEST(Banners, OnlyATenCardGemDrawOnItsOwnShowsTheStep) {
  const GachaItem ten{.title = "limit", .price = 50, .emissions = 10};
  EXPECT_TRUE(ShowsStep({{ten}}));
  EXPECT_FALSE(ShowsStep({{ten, ten}}));
  // Differs from `ten` by the capital letter of its title alone, so case matters here.
  EXPECT_FALSE(ShowsStep({{{.title = "Limit", .price = 50, .emissions = 10}}}));
  EXPECT_FALSE(ShowsStep({{{.point = 50, .emissions = 10}}}));
  EXPECT_FALSE(ShowsStep({{{.price = 5, .emissions = 1}}}));
}

TEST(Banners, APeriodThatEndsFrom2020IsNotShown) {
  EXPECT_EQ(PeriodText(Draw(1)), "期間：3/5 09:07 まで");
  EXPECT_EQ(PeriodText(Draw(1, kNow, MakeDateTime(2020, 1, 1))), "");
}

TEST(Banners, TheTermsOfAFeaturedBannerReadAsUsualOnTheUsualRules) {
  EXPECT_EQ(FeatureTerms({}, 5, 10), "・出現率がほかの★5概念の3倍になります。\n・10回引くと★4以上が1枚確定します。");
  // With a single card the line of the promise is left out, though a least rarity is set.
  EXPECT_EQ(FeatureTerms({.featured_weight = 2, .featured_least_rarity = 5}, 4, 1),
            "・出現率がほかの★4概念の2倍になります。");
  // A promise of the top rarity reads as those of the limited and step-up draws.
  EXPECT_EQ(FeatureTerms({.featured_least_rarity = 5}, 5, 10),
            "・出現率がほかの★5概念の3倍になります。\n・10回引くと★5が1枚確定します。");
  EXPECT_EQ(PickupMark({}), "3倍！");
  EXPECT_EQ(MostCards({{Draw(6), {.id = 7, .emissions = 10}}}), 10);
}

TEST(Banners, TheLimitedAndStepUpPromisesReadAsUsualOnTheUsualRules) {
  const auto [caption, terms] = LimitedTerms({}, 10);
  EXPECT_EQ(caption, "★5確定ガチャ");
  EXPECT_EQ(terms,
            "・有償スカルジェムでのみ引けます。\n・おひとり様1回限りです。\n・10枚のうち1枚は★5が確定します。\n"
            "・セレクトチケットが1個届きます。");
  EXPECT_EQ(StandardTerms({}),
            "・一部の★5概念は、仲間を連れてきます。\n・ステップアップガチャは引くたびに、\n"
            "　★3以上 → ★4以上 → ★5 が1枚確定します。\n・ステップ3の次はステップ1に戻ります。");

  // Each step has its own least rarity, and a 5 reads without "以上" because it is the top: {5, 2,
  // 4} becomes ★5, ★2以上, ★4以上.
  const rules::Draws changed{.step_up_least_rarity = {5, 2, 4}, .limited_least_rarity = 4, .limited_tickets = 2};
  EXPECT_THAT(StandardTerms(changed), testing::HasSubstr("　★5 → ★2以上 → ★4以上 が1枚確定します。"));
  EXPECT_EQ(LimitedTerms(changed, 5).first, "★4以上確定ガチャ");
  EXPECT_THAT(LimitedTerms(changed, 5).second,
              testing::HasSubstr("・5枚のうち1枚は★4以上が確定します。\n・セレクトチケットが2個届きます。"));
}

TEST(Banners, TheOddsRunFromTheTopRarityDownToTheLowestThatCanComeUp) {
  const auto rows = [](rules::ByRarity odds) {
    std::vector<std::pair<int, int>> shown;
    for (const ShownOdds& row : OddsRows({.odds = odds})) shown.emplace_back(row.rarity, row.percent);
    return shown;
  };
  using Rows = std::vector<std::pair<int, int>>;
  EXPECT_EQ(rows(rules::Draws{}.odds), (Rows{{5, 3}, {4, 12}, {3, 30}, {2, 55}}));
  EXPECT_EQ(rows({0, 0, 0, 0, 100}), (Rows{{5, 100}}));
  // The odds are given from rarity 1 up. Rarity 1 can come up here, so the zeros above it are
  // shown too, whereas the default odds end at 2.
  EXPECT_EQ(rows({10, 0, 90, 0, 0}), (Rows{{5, 0}, {4, 0}, {3, 90}, {2, 0}, {1, 10}}));
}

}  // namespace
}  // namespace cd::collection
