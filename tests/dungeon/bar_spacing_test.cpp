#include "dungeon/play/bar_spacing.h"

#include <gtest/gtest.h>

#include "dungeon/actors/presence.h"
#include "dungeon/floors/visibility.h"
#include "dungeon/play/battle_view.h"
#include "dungeon/play/hp_slider.h"
#include "dungeon/play/player_image.h"
#include "engine/render/camera.h"
#include "engine/ui/finder.h"
#include "tests/dungeon/play_fixture.h"

namespace cd::dungeon {
namespace {

class BarSpacingTest : public PlayTest {
 protected:
  /// The footprints of the bars on the screen.
  std::vector<Footprint> Shown() const {
    std::vector<Footprint> shown;
    for (const Node& child : game().display->hp_bars().children()) {
      const HPSlider* bar = child.Get<HPSlider>();
      if (bar && child.active_in_hierarchy()) shown.push_back(bar->footprint());
    }
    return shown;
  }

  /// Every two bars shown stand clear of each other; returns how many pairs would stand across each other, side to
  /// side.
  int ExpectApart(const std::string& when) const {
    const std::vector<Footprint> shown = Shown();
    int across = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        const Footprint& a = shown[i];
        const Footprint& b = shown[j];
        if (a.max.x <= b.min.x || b.max.x <= a.min.x) continue;
        ++across;
        EXPECT_TRUE(a.max.y <= b.min.y || b.max.y <= a.min.y) << when << ": bars " << j << " and " << i << " overlap";
      }
    }
    return across;
  }
};

TEST_F(BarSpacingTest, BarsStandClearAfterOneIsHiddenShownAgainOrDestroyed) {
  Play({"a", "a", "a", "@"});
  quest.Step();
  EXPECT_GE(ExpectApart("at the start"), 2);

  // A bar hidden and shown again, in the middle of the column and then at its front, is spaced as before.
  for (Enemy* enemy : {floor().enemies[1], floor().enemies[2]}) {
    MeshOnOff(*enemy, false);
    quest.Step();
    EXPECT_EQ(Shown().size(), 2U);
    ExpectApart("with one hidden");
    MeshOnOff(*enemy, true);
    quest.Step();
    EXPECT_EQ(Shown().size(), 3U);
    EXPECT_GE(ExpectApart("shown again"), 2);
  }

  // A bar destroyed is no longer spaced, and leaves the others clear.
  Node& front = floor().enemies[2]->hps->node();
  front.Destroy();
  quest.Step();
  EXPECT_EQ(Shown().size(), 2U);
  ExpectApart("with one destroyed");
}

TEST_F(BarSpacingTest, BarsAtTheBackOfALongRoomStayBelowTheStatusBarAndOffTheMap) {
  // Monsters at the far end of a long room, straight ahead and to the right, where the map is.
  Play({"a.a.a.a", ".......", ".......", ".......", ".......", "...@..."});
  quest.Step(3);
  const Bounds status_bar = FindWidgets(quest.engine(), "StatusBar").at(0)->ScreenBounds();
  const Bounds map = FindWidgets(quest.engine(), "MapPanel").at(0)->ScreenBounds();
  const std::vector<Footprint> shown = Shown();
  ASSERT_GE(shown.size(), 3U);
  for (const Footprint& bar : shown) {
    const Bounds place{Vec2(UiToScreen(Vec3(bar.min, 0))), Vec2(UiToScreen(Vec3(bar.max, 0)))};
    EXPECT_LE(place.max.y, status_bar.min.y) << "a bar from " << place.min.x << " to " << place.max.x;
    EXPECT_TRUE(place.Intersection(map).empty()) << "a bar from " << place.min.x << " to " << place.max.x;
  }
  ExpectApart("at the back of the room");
}

TEST_F(BarSpacingTest, TheBarOfAMonsterOutOfSightStaysOutOfSightWithIt) {
  // Two monsters at the far end of a room so long that they stand beyond the top of the screen, shown as the
  // tutorial's look over the floor shows them.
  Play({"a.a", "...", "...", "...", "...", "...", "...", "...", "...", "...", "...", "...", ".@."});
  AllMeshOn(game());
  quest.Step(3);
  const Bounds status_bar = FindWidgets(quest.engine(), "StatusBar").at(0)->ScreenBounds();
  const ScreenProjector project(*game().scene.main_camera);
  int out_of_sight = 0;
  for (const Enemy* enemy : floor().enemies) {
    ASSERT_TRUE(enemy->visible);
    out_of_sight += enemy->pi->BodyBounds(project).min.y >= status_bar.min.y;
    const Footprint bar = enemy->hps->footprint();
    EXPECT_GE(UiToScreen(Vec3(bar.min, 0)).y, status_bar.min.y) << "a bar in sight, over nothing";
  }
  EXPECT_EQ(out_of_sight, 2);
}

TEST_F(BarSpacingTest, NoBarLiesOverThePlayersFace) {
  constexpr int kCharacters = 6;
  for (int chara = 1; chara <= kCharacters; ++chara) {
    SCOPED_TRACE(chara);
    // Monsters around him, whose bars stand at the height of a tall character's head and reach across to it.
    quest.SetParty({.chara = chara, .lv = 40});
    Play({"aaa", "a@a"});
    quest.Step(3);
    const Bounds body = floor().pi->BodyBounds(ScreenProjector(*game().scene.main_camera));
    const Bounds face{{body.min.x, body.center().y}, body.max};
    for (const Footprint& bar : Shown()) {
      const Bounds place{Vec2(UiToScreen(Vec3(bar.min, 0))), Vec2(UiToScreen(Vec3(bar.max, 0)))};
      EXPECT_TRUE(place.Intersection(face).empty()) << "a bar from " << place.min.y << " to " << place.max.y
                                                    << " on a face from " << face.min.y << " to " << face.max.y;
    }
  }
}

}  // namespace
}  // namespace cd::dungeon
