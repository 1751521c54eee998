/*
 * Checks the game's rule tables, enemy stats, texts, directions and list helpers by calling them
 * directly with literal inputs. Several tests go through a whole range and compare two functions
 * with each other, and single values pin down the edges: unknown ids, tables of the wrong size and
 * amounts where the format changes.
 */
#include <gmock/gmock.h>

#include "data/directions.h"
#include "data/enemy_stats.h"
#include "data/lists.h"
#include "data/rule_tables.h"
#include "data/texts.h"

namespace cd::test {
namespace {

using testing::ElementsAre;
using enum DirectionCode;

TEST(RuleTables, EachLevelBeginsExactlyAtTheSumOfItsSteps) {
  std::int64_t sum = 0;
  for (int lv = 1; lv <= rules::kMaxLevel; ++lv) {
    sum += next_exp(lv);
    EXPECT_EQ(accumulation_exp(lv), sum);
    EXPECT_EQ(get_chara_lv(sum), lv);
    // One point below the sum still gives the level before, which is 0 for the first level.
    EXPECT_EQ(get_chara_lv(sum - 1), lv - 1);
  }
  EXPECT_EQ(sum, 400920);
  // Experience far beyond the last sum stays at level 50.
  EXPECT_EQ(get_chara_lv(1'000'000'000), 50);
  // Rows count from zero, so row 5 holds level 6. A column that does not exist reads as 0.
  EXPECT_EQ(exp_data(5, LevelColumn::Level), 6);
  EXPECT_EQ(exp_data(3, LevelColumn{7}), 0);
}

TEST(RuleTables, StrengthIsTruncatedInSinglePrecisionBeforeTheSkills) {
  EXPECT_EQ(chara_hp(1, 1, false), 60);
  EXPECT_EQ(chara_hp(4, 1, true), 71);
  EXPECT_EQ(chara_atk(4, 1, true), 39);
  EXPECT_EQ(chara_hp(2, 20, false), 253);
  // The skills raise the 253 above by 30 at the same kind and level.
  EXPECT_EQ(chara_hp(2, 20, true), 283);
  EXPECT_EQ(chara_hp(4, 10, true), 200);
  EXPECT_EQ(chara_atk(5, 50, true) - chara_atk(5, 50, false), 60);
  EXPECT_THAT(SkillFlags(9), ElementsAre(1, 0, 0, 0, 0, 0));
  EXPECT_THAT(SkillFlags(50), ElementsAre(1, 1, 1, 1, 1, 1));
}

TEST(RuleTables, OnlyPassiveConceptsHaveNoUses) {
  for (int cid = 1; cid <= kConceptCount; ++cid) {
    for (int lv = 1; lv <= rules::kTopConceptLevel; ++lv) {
      // Comparing the two conditions checks both directions: passive concepts have no uses, and
      // the others have some at every level.
      EXPECT_EQ(concept_mp(cid, lv) == 0, concept_type(cid) == ConceptKind::Passive) << cid;
    }
  }
  // Id 0, below the range of the loop, and id 112 fall back to Support.
  EXPECT_EQ(concept_type(0), ConceptKind::Support);
  EXPECT_EQ(concept_type(112), ConceptKind::Support);
}

TEST(EnemyStats, OverrideTheStatColumnsOfATableThatFits) {
  const MasterRow row = {"id", "name", "x", "x", "x", "x", "x", "x", "first", "model"};
  // The rows are identical, so the different stats found at the front and back come from a row's
  // position and not from its id.
  MasterTable enemies(kEnemyKindCount, row);
  ASSERT_TRUE(ApplyEnemyStats(enemies));
  EXPECT_THAT(enemies.front(), ElementsAre("id", "name", "11", "2.13", "5", "0.75", "1", "", "first", "model"));
  EXPECT_THAT(enemies.back(), ElementsAre("id", "name", "70", "15", "8", "1.5", "1", "24,57", "first", "model"));

  // One row more than there are enemy kinds makes the whole table unfit.
  enemies.push_back(row);
  EXPECT_FALSE(ApplyEnemyStats(enemies));
  MasterTable short_row = {{"id", "name"}};
  EXPECT_FALSE(ApplyEnemyStats(short_row));
}

TEST(Texts, AreComposedAndEmptyForUnknownIds) {
  EXPECT_EQ(status_explain_log(StatusId::Regen), "<color=#00ffff>自動回復</color>を得た！");
  EXPECT_EQ(status_explain_log(StatusId::EnemySealMap),
            "<color=#00ffff>敵封印</color>と<color=#00ffff>マップの敵表示</color>を得た！");
  EXPECT_EQ(bad_status_explain(BadStatusId::Dizzy), "眩暈");
  EXPECT_EQ(bad_status_explain(BadStatusId::Paralysis), "麻痺(一定確率で行動できなくなる)");
  // The joined text is empty only if both parts are.
  for (const int id : {-1, 5, 57}) EXPECT_EQ(status_explain(StatusId{id}) + status_explain_log(StatusId{id}), "");
  EXPECT_EQ(bad_status_name(BadStatusId{13}) + quest_gimmick_name(GimmickId{21}) + get_chara_name_id("td"), "");
}

TEST(Directions, TurnAroundTheRing) {
  auto wide = wide_range();
  // Turns the ranges in place. The facing direction comes first, then its neighbour
  // counter-clockwise and its neighbour clockwise: 45 degrees away in the wide range, 90 in the
  // other.
  direction_correct(wide, Right);
  EXPECT_THAT(wide, ElementsAre(Right, UpRight, DownRight));
  auto sides = frl_range();
  direction_correct(sides, Down);
  EXPECT_THAT(sides, ElementsAre(Down, Right, Left));

  for (const DirectionCode facing : pos_int) {
    auto diagonals = slanting_range();
    direction_correct(diagonals, facing);
    EXPECT_THAT(enemy_direction(facing), testing::UnorderedElementsAreArray(diagonals));
  }
  // The angle is not brought back below 360, hence 405 and not 45. Wander gives zero whatever the
  // angle.
  EXPECT_EQ(get_direction_eular(UpLeft, 90), glm::vec3(0, 405, 0));
  EXPECT_EQ(get_direction_eular(Wander, 10), glm::vec3(0));
}

TEST(Lists, LargeAmountsGetAUnit) {
  // Units start at 10'000, and larger amounts show two decimals: 12'345 / 10'000 is 1.2345,
  // written 1.23.
  const std::pair<std::int64_t, std::string> cases[] = {
      {-5, "-5"},         {9999, "9999"},          {10'000, "1.00万"},
      {12'345, "1.23万"}, {100'000'000, "1.00億"}, {2'500'000'000'000, "2.50兆"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(capital_text_no_zeny(amount), text);
  EXPECT_EQ(data_text_float(std::array{1.0f, 0.1f}), "1,0.1");
}

TEST(Lists, AShuffleReachesEveryOrder) {
  // The fixed seed makes every run draw the same shuffles.
  Random random(1);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 200; ++i) orders.insert(random_sort_list(random, std::vector{1, 2, 3}));
  // Three items have 3 * 2 * 1 = 6 orders, and 200 fair draws would practically never miss one.
  EXPECT_EQ(orders.size(), 6U);
  EXPECT_THAT(orders, testing::Each(testing::UnorderedElementsAre(1, 2, 3)));
}

}  // namespace
}  // namespace cd::test
