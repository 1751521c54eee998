// The formulas and range shapes, against numbers worked by hand.
#include "dungeon/combat/damage.h"

#include <gtest/gtest.h>

#include "data/directions.h"
#include "data/rule_tables.h"
#include "dungeon/combat/concepts/concept_rule.h"
#include "dungeon/combat/ranges.h"
#include "tests/support/drawn_floor.h"

namespace cd::test {
namespace {

using namespace dungeon;

// The expected values pin the rounding of single steps, so a change that merges two steps can
// shift them by one.
TEST(Damage, RoundsHalfToEvenAtEachStep) {
  EXPECT_EQ(BaseAttack(10, 1.0f), 2);
  EXPECT_EQ(BaseAttack(10, 0.5f), 1);
  EXPECT_EQ(ScaledByLevel(100, 1), 59);
  // Between the gaps 1, 3 and 5 the share falls 5 points a level (80, 70, 60). From 6 to 15 it
  // falls 2 a level (58 to 40), and it stays at 40 for 20. A negative gap gives no bonus: -3 still
  // leaves 100.
  for (const auto& [gap, left] :
       {std::pair{-3, 100}, {0, 100}, {1, 80}, {3, 70}, {5, 60}, {6, 58}, {15, 40}, {20, 40}}) {
    EXPECT_EQ(ReducedByLevelGap(100, gap), left) << gap;
  }
}

TEST(Damage, PassivesWeighAttacksAndConceptsDifferently) {
  // 50 of 100 sits exactly on half health. The same two concepts give an attack 169 and a concept
  // 155, so the two functions can't stand in for each other.
  PlayerState player{.player_hp = 50, .player_hp_max = 100, .soul = 100, .concepts = {{{64, 2}, {72, 3}}}};
  EXPECT_EQ(WithAttackPassives(100, player, true), 169);
  EXPECT_EQ(WithConceptPassives(100, player, true), 155);
  player.player_hp = 51;
  EXPECT_EQ(WithAttackPassives(100, player, false), 100);
  player.concepts = {{{38, 3}, {87, 1}}};
  EXPECT_EQ(WithAttackPassives(100, player, false), 275);
}

TEST(Damage, TheSoulPactNeverTurnsAHitIntoAHeal) {
  PlayerState player{.soul = 100, .concepts = {{{39, 4}, {87, 3}}}};
  EXPECT_EQ(WithGuardPassives(1000, player, 0.0005f), 270);
  EXPECT_EQ(WithGuardPassives(1000, player, 0.001f), 180);
  // Expected damage shrinks as soul grows: 270 at 100 soul and 0 at 300. The result is held at
  // zero, because a negative one would add health when taken off. Two copies of 87 stop at the
  // same limit.
  player.soul = 300;
  EXPECT_EQ(WithGuardPassives(1000, player, 0.0005f), 0);
  player.concepts = {{{87, 1}, {87, 1}}};
  EXPECT_EQ(WithGuardPassives(1000, player, 0.0005f), 0);
}

TEST(Ranges, StopAtWallsGatesBlockersAndTheEdge) {
  FloorController floor(DrawnFloor{.rows = {"....#", ".....", "..,##"}}.Layout());
  floor.PlacePlayer(*floor.At({0, 0}));
  floor.AddEnemy(*floor.At({2, 0}));
  const auto length = [&](DirectionCode way, int range, bool multi) {
    return CheckLongRangeAttack(floor, range, multi, way).size();
  };
  // The single-target line covers (1,0) and ends on the enemy at (2,0). With multi it passes
  // through to (3,0) and stops before the wall at (4,0).
  EXPECT_EQ(length(DirectionCode::Right, 3, false), 2U);
  EXPECT_EQ(length(DirectionCode::Right, kUnlimited, true), 3U);
  EXPECT_EQ(length(DirectionCode::Up, 3, true), 0U);
  EXPECT_EQ(length(DirectionCode::DownRight, 3, false), 1U) << "no diagonal into a corridor";
  EXPECT_EQ(length(DirectionCode::DownRight, 3, true), 2U);
  floor.AddObject(*floor.At({1, 0})).type = SpecialObjectType::SealGate;
  EXPECT_EQ(length(DirectionCode::Right, 3, true), 0U);

  // The gate at (1,0) also takes that square out of the ring, which leaves two neighbours in this
  // order.
  EXPECT_EQ(CheckRoundAttack(floor, wide_range()), (std::vector{floor.At({0, 1}), floor.At({1, 1})}));
  EXPECT_TRUE(CheckLongRangePointAttack(floor, 3).empty());
  // Fifteen squares less three walls make 12, so the player's own square, the gate's and the
  // corridor's count too.
  EXPECT_EQ(CheckEntireAttack(floor).size(), 12U);
}

TEST(ConceptRules, EveryConceptButThePassiveOnesHasOne) {
  // The check works both ways: a missing rule fails, and so does a rule for a passive concept.
  for (int id = 1; id <= kConceptCount; ++id) {
    EXPECT_EQ(FindConceptRule(id) == nullptr, concept_type(id) == ConceptKind::Passive) << id;
  }
}

}  // namespace
}  // namespace cd::test
