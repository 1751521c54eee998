#include "rules/rules.h"

#include <gtest/gtest.h>

namespace cd::rules {
namespace {

TEST(Storage, GrowsByItsStepForEachExtension) {
  EXPECT_EQ(CardCapacity(Storage{}, 0), 50);
  EXPECT_EQ(CardCapacity(Storage{}, 3), 65);
  EXPECT_EQ(CardCapacity(Storage{.base = 20, .per_extension = 7}, 2), 34);
  for (const int rarity : {0, kTopRarity + 1}) EXPECT_EQ(OfRarity(Prices{}.sale_souls, rarity), 0);
  EXPECT_EQ(OfRarity(Prices{}.sale_souls, kTopRarity), Prices{}.sale_souls.back());
}

}  // namespace
}  // namespace cd::rules
