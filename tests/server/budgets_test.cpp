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

TEST(CallerBudgets, CountEveryLoopbackAddressAsOneCallerAndOtherAddressesEachAsItsOwn) {
  CallerBudgets budgets({.burst = 1, .per_second = 0});
  const SteadyTime now;
  // A caller on this machine may bind any address of the loopback network before it connects.
  const std::pair<const char*, bool> asks[] = {{"127.0.0.1", true},   {"127.0.0.2", false},  {"127.255.1.9", false},
                                               {"192.168.0.1", true}, {"192.168.0.2", true}, {"192.168.0.1", false}};
  for (const auto& [address, taken] : asks) EXPECT_EQ(budgets.Take(address, now), taken) << address;
}

}  // namespace
}  // namespace cd::server
