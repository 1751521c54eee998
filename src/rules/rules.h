// The rules that the game and its server must agree on: what gems and souls buy, what draws deal, how many cards fit,
// which quests are open and at what level an event is played. Both hold a `Rules`, which a test may change on both at
// once to see that every text, check and charge follows. The constants of this folder are fixed: saves, layouts and
// tables are built to them.
#pragma once

#include <array>
#include <string>

#include "rules/quests.h"

namespace cd::rules {

inline constexpr int kTopRarity = 5;
/// A card begins at level 1, and each awakening raises it by one up to this.
inline constexpr int kTopConceptLevel = 4;

/// One number for each rarity, lowest first.
using ByRarity = std::array<int, kTopRarity>;

/// A trade takes this many cards of one rarity, and a sale this many at most.
inline constexpr int kTradeCards = 5;
inline constexpr int kMostSoldAtOnce = 10;

/// The step-up draw goes through this many steps and then starts over; its pictures are drawn for them.
inline constexpr int kStepUpSteps = 3;

struct Prices {
  /// A full bar of stamina.
  int refill_gems = 10;
  /// `Storage::per_extension` more places for cards.
  int extension_gems = 10;
  /// Getting up again with full HP after falling in a quest.
  int revive_gems = 10;
  /// Of a trade of five cards of one rarity.
  ByRarity trade_souls{100, 500, 3'000, 10'000, 50'000};
  /// What a sold card brings.
  ByRarity sale_souls{20, 100, 500, 1'500, 5'000};
  /// The chance in percent that a trade gives the next rarity.
  ByRarity trade_rise_percent{70, 60, 50, 40, 0};
};

/// What a draw paid in gems deals; the explanation of a banner states each of these.
struct Draws {
  /// The chance in percent of each rarity.
  ByRarity odds{0, 55, 30, 12, 3};
  /// A banner's featured concept comes up this many times as often as any other of its rarity.
  int featured_weight = 3;
  /// The least rarity of the last card of a featured banner's draw of several cards.
  int featured_least_rarity = 4;
  /// The least rarity of the last card of the step-up draw, step after step.
  std::array<int, kStepUpSteps> step_up_least_rarity{3, 4, 5};
  /// The least rarity of the last card of a limited draw.
  int limited_least_rarity = 5;
  /// The select tickets that a limited draw brings to the present box.
  int limited_tickets = 1;
};

struct Storage {
  int base = 50;
  int per_extension = 5;
};

struct EventQuests {
  /// The resident whom an event is about plays its quests at this level, whatever the party.
  int resident_level = 40;
};

struct Rules {
  Prices prices;
  Draws draws;
  Storage storage;
  QuestOpening opening;
  EventQuests events;
};

/// Of a rarity from 1 to `kTopRarity`; 0 for any other.
int OfRarity(const ByRarity& numbers, int rarity);

/// The least rarity that a promise gives, as the texts state it: "★4以上", and the top rarity alone, as nothing lies
/// above it.
std::string AtLeast(int rarity);

/// How many cards a player with that many storage extensions may hold.
int CardCapacity(const Storage& storage, int extensions);

}  // namespace cd::rules
