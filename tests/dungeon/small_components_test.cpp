#include "dungeon/play/small_components.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dungeon/play/bar_spacing.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"

namespace cd::dungeon {
namespace {

struct SmallComponents : testing::Test {
  void Step(int tenths) {
    while (tenths-- > 0) {
      clock.Advance(0.1);
      engine.Step();
    }
  }

  ManualClock clock;
  Random random;
  Engine engine{clock, random};
  Node& node = engine.scene().AddChild();
};

TEST_F(SmallComponents, TimersHideOrDestroy) {
  node.Add<AfterDeath>(0.45f, /*death=*/false);
  const Handle<Node> victim = engine.scene().AddChild();
  const Handle<Node> timer = engine.scene().AddChild();
  timer->Add<Death>(0.0f, victim);
  for (int showing = 0; showing < 2; ++showing) {
    node.SetActive(true);
    Step(3);
    EXPECT_TRUE(node.active());
    Step(3);
    EXPECT_FALSE(node.active());
  }
  EXPECT_FALSE(victim);
  EXPECT_TRUE(timer);
}

TEST_F(SmallComponents, ARelayHearsThePlayerComeOrAHitButNotBoth) {
  int sent = 0;
  node.Add<BoxCollider>();
  auto& relay = node.Add<SendAction>([&sent] { ++sent; });
  Node& walker = engine.scene().AddChild();
  Step(1);
  relay.ApplyDamage();
  EXPECT_EQ(sent, 0);
  walker.tag = kPlayerTag;
  Step(3);
  EXPECT_EQ(sent, 1);

  relay.attack = relay.once = true;
  for (const float x : {2.0f, 0.0f}) {
    walker.SetPosition({x, 0, 0});
    Step(1);
  }
  relay.ApplyDamage();
  EXPECT_EQ(sent, 2);
  EXPECT_FALSE(node.active());
}

TEST_F(SmallComponents, WhatTheCameraCannotSeeIsHidden) {
  Node& shown = node.AddChild();
  node.Add<CameraOff>(engine.scene().AddChild().Add<Camera>(), shown);
  for (const auto& [place, seen] : {std::pair(Vec3(0, 0, -5), false), {{0, 0, 5}, true}, {{9, 0, 5}, false}}) {
    node.SetPosition(place);
    Step(1);
    EXPECT_EQ(shown.active(), seen);
  }
}

TEST(BarSpacing, ABarBehindAnotherRisesClearOfIt) {
  // Footprints 100 wide and 20 high, by their bottom-left corners; y grows upward.
  const auto at = [](float x, float y) { return Footprint{{x, y}, {x + 100, y + 20}}; };
  const std::pair<std::vector<Footprint>, std::vector<float>> cases[] = {
      {{at(0, 0), at(200, 0)}, {0, 0}},
      {{at(0, 0), at(0, 30)}, {0, 0}},
      {{at(0, 17), at(40, 0)}, {5, 0}},
      {{at(0, 0), at(0, 0), at(50, 10)}, {0, 22, 34}},
  };
  for (const auto& [footprints, lifts] : cases) EXPECT_THAT(Lifts(footprints), testing::ElementsAreArray(lifts));
  // A face that keeps its place, under a bar and beside another.
  const std::vector<Footprint> face{{{20, 10}, {60, 50}}};
  EXPECT_THAT(Lifts(std::vector{at(0, 40), at(200, 40)}, face), testing::ElementsAre(12, 0));
}

TEST(BarSpacing, ABarUnderAPanelAtTheTopDropsBelowItAndThoseBelowMakeWay) {
  const auto at = [](float x, float y) { return Footprint{{x, y}, {x + 100, y + 20}}; };
  // A panel 100 high over the right half of a screen whose top is at 200.
  const std::vector<Footprint> panels{{{150, 100}, {300, 200}}};
  const std::pair<std::vector<Footprint>, std::vector<float>> cases[] = {
      {{at(0, 150), at(200, 50)}, {0, 0}},
      {{at(200, 90)}, {-12}},
      {{at(120, 150)}, {-72}},
      // The one that drops takes the place of the one below it, which drops in turn.
      {{at(160, 120), at(160, 60)}, {-42, -4}},
      // One that rose clear of another comes down again, and the other with it.
      {{at(160, 70), at(160, 80)}, {-14, -2}},
  };
  for (const auto& [footprints, shifts] : cases)
    EXPECT_THAT(Shifts(footprints, panels), testing::ElementsAreArray(shifts));
}

TEST(BarSpacing, ABarAcrossAFaceGoesOverItFromAboveItsMiddleAndBelowItFromUnderIt) {
  const auto at = [](float x, float y) { return Footprint{{x, y}, {x + 100, y + 20}}; };
  // A face whose middle is at 30.
  const std::vector<Footprint> face{{{20, 10}, {60, 50}}};
  constexpr float kNoFloor = std::numeric_limits<float>::lowest();
  const struct {
    std::vector<Footprint> footprints;
    float floor;
    std::vector<float> shifts;
  } cases[] = {
      {{at(0, 40)}, kNoFloor, {12}},
      {{at(0, 15)}, kNoFloor, {-27}},
      {{at(200, 15)}, kNoFloor, {0}},
      // The one below it makes way.
      {{at(0, 15), at(30, -10)}, kNoFloor, {-27, -24}},
      // Below the face it would go under the panels at the bottom of the screen.
      {{at(0, 15)}, 0, {37}},
  };
  for (const auto& [footprints, floor, shifts] : cases)
    EXPECT_THAT(Shifts(footprints, {}, face, floor), testing::ElementsAreArray(shifts));
}

TEST(BarSpacing, ABodyBehindTheTopPanelOrAboveTheScreenIsOutOfSightButForMoreThanASliver) {
  // The status bar across the top of a screen 540 wide whose top is at 480, and the map at its right below it.
  const std::vector<Footprint> panels{{{-270, 400}, {270, 480}}, {{120, 250}, {270, 395}}};
  // Bodies 30 wide and 60 high, by their bottom-left corners.
  const auto at = [](float x, float y) { return Footprint{{x, y}, {x + 30, y + 60}}; };
  const std::pair<Footprint, bool> cases[] = {
      {at(0, 500), true},     // beyond the top of the screen
      {at(-285, 500), true},  // and half off its side
      {at(0, 410), true},     // behind the status bar
      {at(0, 395), true},     // only its feet below it
      {at(0, 370), false},    // half of it below
      {at(150, 300), false},  // behind the map, which lets it be seen
      {at(100, 300), false},  // beside the map, across its edge
  };
  for (const auto& [body, hidden] : cases)
    EXPECT_EQ(OutOfSight(body, panels), hidden) << body.min.x << ", " << body.min.y;
}

}  // namespace
}  // namespace cd::dungeon
