#include "rules/rules.h"

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "rules/quests.h"
#include "rules/version.h"

namespace cd::rules {
namespace {

Cleared ClearedOf(const std::set<int>& ids) {
  return [&ids](int id) { return ids.contains(id); };
}

TEST(QuestOpening, ChaptersOpenInTurnAndEventsWithTheirTab) {
  const std::vector<GroupKey> groups = {{1, 0}, {2, 0}, {3, 0}, {21, 0}, {101, 1}, {105, 1005}};
  const struct {
    GroupKey group;
    std::set<int> cleared;
    bool open;
  } cases[] = {
      {{1, 0}, {}, true},      {{2, 0}, {4}, false},      {{2, 0}, {5}, true},      {{3, 0}, {10}, false},
      {{3, 0}, {5, 10}, true}, {{21, 0}, {5, 10}, false}, {{101, 1}, {}, false},    {{101, 1}, {1, 2}, false},
      {{101, 1}, {3}, true},   {{105, 1005}, {}, false},  {{105, 1005}, {3}, true},
  };
  const QuestOpening opening;
  for (const auto& [group, cleared, open] : cases) {
    EXPECT_EQ(IsGroupOpen(opening, group, groups, ClearedOf(cleared)), open)
        << group.id << " after " << fmt::format("{}", fmt::join(cleared, ","));
  }

  const QuestOpening changed{.quests_per_chapter = 3, .quest_that_opens_events = 2};
  EXPECT_TRUE(IsGroupOpen(changed, {2, 0}, groups, ClearedOf({3})));
  EXPECT_TRUE(IsGroupOpen(changed, {101, 1}, groups, ClearedOf({2})));
  EXPECT_FALSE(IsGroupOpen(changed, {101, 1}, groups, ClearedOf({3})));
}

TEST(QuestOpening, AQuestWaitsForTheOneBeforeItUnlessItsEventOpensAll) {
  const QuestOpening opening;
  const std::set<int> cleared = {101};
  EXPECT_TRUE(IsQuestOpen(opening, 1, 0, ClearedOf({})));
  EXPECT_TRUE(IsQuestOpen(opening, 1, 101, ClearedOf(cleared)));
  EXPECT_FALSE(IsQuestOpen(opening, 1, 102, ClearedOf(cleared)));
  EXPECT_FALSE(IsQuestOpen(opening, 999, 102, ClearedOf(cleared)));
  EXPECT_TRUE(IsQuestOpen(opening, 1000, 102, ClearedOf(cleared)));
}

TEST(ClearSouls, AreRoundedHalfToEvenAfterTheSinglePrecisionProduct) {
  const std::tuple<std::int64_t, int, std::int64_t> cases[] = {
      {5, 50, 2}, {7, 50, 4}, {100, 150, 150}, {333, 110, 366}, {0, 200, 0}};
  for (const auto& [carried, percent, souls] : cases) EXPECT_EQ(ClearSouls(carried, percent), souls) << carried;
}

TEST(Versions, AreComparedAsNumbersAsFarAsTheyDiffer) {
  const std::tuple<std::string, std::string, std::optional<bool>> cases[] = {
      {"1.2.3", "1.2.3", true},
      {"1.2.4", "1.2.3", true},
      {"1.2.3", "1.2.4", false},
      {"1.10.0", "1.9.9", true},
      {"1.0.0", "2", false},
      // Nothing after the patch counts.
      {"1.2.3.1", "1.2.3.9", true},
      {"1.0.0-rc1", "1.0.0", true},
      {"1.0.0+build.7", "1.0.1", false},
      {"2.0.0", "1.0.0 ", true},
      // Each part before it is digits alone.
      {" 1.+2.3", "1.2.3", std::nullopt},
      {"1.+2.3", "1.2.3", std::nullopt},
      {"1.2.-3", "1.2.0", std::nullopt},
      {"1 .2.3", "1.2.3", std::nullopt},
      {"1.2a.3", "1.2.3", std::nullopt},
      {"1.0.0", "1.0", std::nullopt},
      {"1.x.0", "1.0.0", std::nullopt},
      {"1.2.", "1.2.0", std::nullopt},
      {"99999999999.0.0", "1.0.0", std::nullopt},
      {"", "1.0.0", std::nullopt},
  };
  for (const auto& [installed, lowest, at_least] : cases) {
    EXPECT_EQ(IsAtLeast(installed, lowest), at_least) << installed << " against " << lowest;
  }
}

TEST(Storage, GrowsByItsStepForEachExtension) {
  EXPECT_EQ(CardCapacity(Storage{}, 0), 50);
  EXPECT_EQ(CardCapacity(Storage{}, 3), 65);
  EXPECT_EQ(CardCapacity(Storage{.base = 20, .per_extension = 7}, 2), 34);
  for (const int rarity : {0, kTopRarity + 1}) EXPECT_EQ(OfRarity(Prices{}.sale_souls, rarity), 0);
  EXPECT_EQ(OfRarity(Prices{}.sale_souls, kTopRarity), Prices{}.sale_souls.back());
}

}  // namespace
}  // namespace cd::rules
