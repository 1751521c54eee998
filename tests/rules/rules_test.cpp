#include "rules/rules.h"

#include <optional>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "rules/version.h"

namespace cd::rules {
namespace {

TEST(Versions, AreComparedAsNumbersAsFarAsTheyDiffer) {
  const std::tuple<std::string, std::string, std::optional<bool>> cases[] = {
      {"1.2.3", "1.2.3", true},    {"1.2.4", "1.2.3", true},       {"1.2.3", "1.2.4", false},
      {"1.10.0", "1.9.9", true},   {"1.2.3.1", "1.2.3.9", true},   {" 1.+2.3", "1.2.3", true},
      {"1.0.0", "2", false},       {"1.0.0", "1.0", std::nullopt}, {"1.x.0", "1.0.0", std::nullopt},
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
