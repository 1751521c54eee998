// Which draws the gacha tab offers, how they are grouped into banners, and what is said about their terms.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/records.h"
#include "rules/rules.h"

namespace cd::collection {

/// What a banner's detail button opens.
struct Explanation {
  enum class Kind { None, Standard, Limited, Pickup };

  Kind kind = Kind::None;
};

/// One page of the carousel.
struct Banner {
  /// One or two.
  std::vector<GachaItem> draws;
  Explanation explanation;
};

/// The known draws whose period includes `now`, in the carousel's order.
std::vector<Banner> GroupBanners(std::span<const GachaItem> gachas, DateTime now);

enum class Payment { Stamina, Gems, PaidGems };
Payment PaymentOf(const GachaItem& draw);

/// A draw that takes paid gems only, and comes with a select ticket.
bool IsLimited(const GachaItem& draw);
bool IsPickup(const GachaItem& draw);
bool ShowsStep(const Banner& banner);

/// When the draw ends; empty for one that counts as permanent.
std::string PeriodText(const GachaItem& draw);

/// The cards of the banner's largest draw.
int MostCards(const Banner& banner);

/// What the limited banner promises, given the cards of its draw: a caption and its terms.
std::pair<std::string, std::string> LimitedTerms(const rules::Draws& draws, int cards);
/// What the standard banners say, the step-up draw's promises among it.
std::string StandardTerms(const rules::Draws& draws);

/// The mark beside a featured banner's period.
std::string PickupMark(const rules::Draws& draws);

/// What a featured banner promises for its concept of `rarity`, given the cards of its largest draw. A draw of one
/// card promises no least rarity, so that line is left out.
std::string FeatureTerms(const rules::Draws& draws, int rarity, int cards);

struct ShownOdds {
  int rarity = 0;
  int percent = 0;
};
/// The odds that the explanation lists: the highest rarity first, down to the lowest that can come up.
std::vector<ShownOdds> OddsRows(const rules::Draws& draws);

}  // namespace cd::collection
