#include <gtest/gtest.h>

#include "tests/support/driver.h"

namespace cd::test {
namespace {

TEST(BootJourney, FirstStart) {
  Driver game;
  game.Launch();
  game.Shot("title");
  game.Tap("TapStart");
  game.PointOf("同意する");
  game.Shot("terms");
  game.Tap("同意する");
  game.PointOf("はじめから");
  game.Shot("new-or-transfer");
  game.Tap("はじめから");
  game.WaitFor("5/9");
  game.Shot("download");
  game.WaitForScene(kStoryScene);
  game.WaitFor("ヴォルモハウスへ。");
  EXPECT_TRUE(game.services().sound.Voicesources()[0]->clip());
  game.Shot("story");
  game.TapThrough();
  game.WaitForScene(kGachaScene);
  EXPECT_EQ(game.Account().cards.size(), game.data().gacha_concepts.size());
  EXPECT_EQ(game.data().tutorial_step(), TutorialStep::TutorialQuest);
}

}  // namespace
}  // namespace cd::test
