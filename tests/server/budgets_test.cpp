#include "server/budgets.h"

#include <gtest/gtest.h>

namespace cd::server {
namespace {

TEST(CallerBudgets, ForgetTheCallerHeardFromLeastRecentlyPastTheirNumber) {
  CallerBudgets budgets({.burst = 1, .per_second = 0}, 2);
  const SteadyTime now;
  EXPECT_TRUE(budgets.Take("a", now));
  EXPECT_FALSE(budgets.Take("a", now));
  EXPECT_TRUE(budgets.Take("b", now));
  // "a" is heard from again, so "b" is the one forgotten for "c", and comes back with a full bucket.
  EXPECT_FALSE(budgets.Take("a", now));
  EXPECT_TRUE(budgets.Take("c", now));
  EXPECT_EQ(budgets.callers(), 2U);
  EXPECT_FALSE(budgets.Take("a", now));
  EXPECT_FALSE(budgets.Take("c", now));
  EXPECT_TRUE(budgets.Take("b", now));
  EXPECT_EQ(budgets.callers(), 2U);
}

}  // namespace
}  // namespace cd::server
