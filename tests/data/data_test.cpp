/*
 * Checks small rules of the game model on a fresh installation: time slices, gem spending, table
 * lookups, new marks, the story lottery and tutorial hints. The model tests prepare `data`, call
 * it and compare its answers, with time passing through the fixture's manual clock. The hint test
 * needs no model, only a step and a hint.
 */
#include <gmock/gmock.h>

#include "tests/data/model_fixture.h"

namespace cd::test {
namespace {

using testing::ElementsAre;

struct DataTest : testing::Test, FreshModel {};

TEST_F(DataTest, TheFirstSliceOfTheFrameBudgetIsTheShorter) {
  data.SetCheckFrame();
  // The first slice ends between 0.049 and 0.051 seconds, the next between 0.079 and 0.081.
  // Answering true starts a new slice, so the last check, with no time passed, is false.
  const std::pair<double, bool> steps[] = {{0.049, false}, {0.002, true}, {0.079, false}, {0.002, true}, {0, false}};
  for (const auto& [seconds, spent] : steps) {
    clock.Advance(seconds);
    EXPECT_EQ(data.CheckFrame(), spent) << clock.Elapsed();
  }
}

TEST_F(DataTest, ABuilderGivesBackAFrameThatHasHadItsShareWhileItsSliceRunsOn) {
  engine.Step();
  data.SetCheckFrame();
  // Seconds that pass, whether a frame begins then, and what the two checks answer after them.
  const std::tuple<double, bool, bool, bool> steps[] = {
      {0.01, false, false, false}, {0.005, false, false, true}, {0, true, false, false},   {0.01, false, false, false},
      {0.015, true, false, false}, {0.011, false, true, false}, {0.03, false, false, true}};
  // The slice adds up across frames, while the frame's share starts again at Step. By the sixth
  // check 0.051 seconds have passed, so the slice is spent, but only 0.011 of them in the current
  // frame, so it is not full.
  for (const auto& [seconds, new_frame, spent, full] : steps) {
    clock.Advance(seconds);
    if (new_frame) engine.Step();
    EXPECT_EQ(std::pair(data.CheckFrame(), data.FrameFull()), std::pair(spent, full)) << clock.Elapsed();
  }
}

TEST_F(DataTest, FreeGemsAreSpentFirst) {
  data.free_gem = 50;
  data.charge_gem = 100;
  data.use_gem(30);
  EXPECT_EQ(std::pair(data.free_gem, data.charge_gem), std::pair(20L, 100L));
  data.use_gem(30);
  EXPECT_EQ(std::pair(data.free_gem, data.charge_gem), std::pair(0L, 90L));
}

TEST_F(DataTest, LooksUpRanksExplanationsAndPartySlots) {
  data.rank = 1;
  EXPECT_EQ(data.get_past_exp(), 0);
  data.rank = 2;
  EXPECT_EQ(data.get_past_exp(), 100);
  EXPECT_EQ(data.get_next_exp(), 5'000'000'000);
  for (int lv = 1; lv <= rules::kTopConceptLevel; ++lv)
    EXPECT_EQ(data.concept_explain(1, lv), "lv" + std::to_string(lv));
  // The first number of a party is no slot, so two parties of six numbers give ten slots.
  data.parties = {"2,7,0,8,0,0", "1,0,0,0,0,9"};
  EXPECT_THAT(data.get_party_list(), ElementsAre(7, 0, 8, 0, 0, 0, 0, 0, 0, 9));
}

TEST_F(DataTest, NewMarksAreSavedAndReadAsNoneWhenDamaged) {
  data.set_concept_new({12, 7});
  data.set_chara_new({3});
  EXPECT_THAT(data.get_concept_new(), ElementsAre(12, 7));
  data.set_concept_new({});
  EXPECT_FALSE(data.save().Exists(save_concept_new));
  EXPECT_THAT(data.get_chara_new(), ElementsAre(3));
  data.save().Save(save_chara_new, "3,x");
  EXPECT_THAT(data.get_chara_new(), ElementsAre());
}

TEST_F(DataTest, TheLotteryDrawsAnotherStoryOfTheLeaderThreeTimesInFive) {
  data.charastory_data = {{.sid = 5, .chara_id1 = 1},
                          {.sid = 6, .chara_id1 = 1},
                          {.sid = 6, .chara_id1 = 1},
                          {.sid = 7, .chara_id1 = 1},
                          {.sid = 31, .chara_id1 = 2}};
  const auto draw = [&](int cid, int current) {
    std::map<int, int> counts;
    for (int i = 0; i < 5000; ++i) {
      data.chara_story_id = current;
      data.CharaStoryLottery(cid);
      ++counts[data.chara_story_id];
    }
    return counts;
  };
  const auto about = [](int sid, int count) {
    return testing::Pair(sid, testing::AllOf(testing::Gt(count - 150), testing::Lt(count + 150)));
  };
  // Story 6 has two rows but counts once: three fifths of 5000 draws, 3000, split evenly between 6
  // and 7, and the other 2000 give 0.
  EXPECT_THAT(draw(1, 5), ElementsAre(about(0, 2000), about(6, 1500), about(7, 1500)));
  EXPECT_THAT(draw(2, 31), ElementsAre(testing::Key(0)));
  EXPECT_THAT(draw(3, 31), ElementsAre(testing::Key(0)));
}

TEST(TutorialHints, EachIsDueOnceAfterTheTutorial) {
  const auto steps_due = [](TutorialHint hint) {
    std::vector<int> steps;
    for (int step = -4; step < 20; ++step) {
      if (IsHintDue(TutorialStep{step}, hint)) steps.push_back(step);
    }
    return steps;
  };
  // The distance from step 5 is a set of bits for the hints already shown: 1 for Trader, 2 for
  // Sale, 4 for ResidentVisit. At 7, which is 5 + 2, only Sale has been shown; at 12 nothing is
  // due.
  EXPECT_THAT(steps_due(TutorialHint::Trader), ElementsAre(5, 7, 9, 11));
  EXPECT_THAT(steps_due(TutorialHint::Sale), ElementsAre(5, 6, 9, 10));
  EXPECT_THAT(steps_due(TutorialHint::ResidentVisit), ElementsAre(5, 6, 7, 8));
}

}  // namespace
}  // namespace cd::test
