#include "dungeon/play/bar_spacing.h"

#include <gtest/gtest.h>

#include "dungeon/actors/presence.h"
#include "dungeon/floors/spawning.h"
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

  /// How many pixels of the bars shown lie on the player's head, as it is drawn with nothing in front of it.
  int BarPixelsOnHead() {
    Node& bars = game().display->hp_bars();
    Node* head = floor().pi->direct().FindDescendant("Head");
    if (!head) {
      ADD_FAILURE() << "a model without a head";
      return 0;
    }
    std::vector<Node*> others;
    for (const Enemy* enemy : floor().enemies) others.push_back(&enemy->pi->node());
    for (const SpecialObject* object : floor().sp_objs) others.push_back(&object->pi->node());
    const std::vector<bool> of_bars = quest.PixelsSeen(bars);
    bars.SetActive(false);
    for (Node* other : others) other->SetActive(false);
    const std::vector<bool> of_head = quest.PixelsSeen(*head);
    for (Node* other : others) other->SetActive(true);
    // Shown again, the bars stand over their actors until the next frame spaces them.
    bars.SetActive(true);
    int both = 0;
    for (std::size_t at = 0; at < of_bars.size(); ++at) both += of_bars[at] && of_head[at];
    return both;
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
    const Bounds face = floor().pi->HeadBounds(ScreenProjector(*game().scene.main_camera));
    for (const Footprint& bar : Shown()) {
      const Bounds place{Vec2(UiToScreen(Vec3(bar.min, 0))), Vec2(UiToScreen(Vec3(bar.max, 0)))};
      EXPECT_TRUE(place.Intersection(face).empty()) << "a bar from " << place.min.y << " to " << place.max.y
                                                    << " on a face from " << face.min.y << " to " << face.max.y;
    }
  }
}

TEST_F(BarSpacingTest, TheBarOfAShortMonsterInFrontOfThePlayerStaysOffHisHeadAndBelowIt) {
  constexpr int kMirror = 10;
  constexpr int kEye = 29;
  constexpr int kCharacters = 6;
  // Short monsters on the squares nearer the camera, with the player turned to them: their levels and bars stand at
  // the height of his chin, far below the middle of his body, since his head is most of him.
  const std::vector<std::string> layouts[] = {
      {"...", ".@.", ".m.", "..."},
      {"C..", ".@.", "em.", "..."},
      {"...", ".@.", "mmm", "..."},
  };
  for (int chara = 1; chara <= kCharacters; ++chara) {
    for (const std::vector<std::string>& layout : layouts) {
      SCOPED_TRACE(testing::Message() << "character " << chara << " before " << layout[2]);
      quest.SetParty({.chara = chara, .lv = 22});
      test::DrawnFloor drawn = Walled(layout);
      drawn.monsters = {{'m', kMirror}, {'e', kEye}};
      quest.Play({drawn}, {.level = 45});
      floor().pi->SetDirection(DirectionCode::Down);
      quest.Step(3);
      // One that reaches across his head stays with its own monster, below the head rather than over it, where it
      // would read as his.
      const Bounds head = floor().pi->HeadBounds(ScreenProjector(*game().scene.main_camera));
      for (const Enemy* enemy : floor().enemies) {
        const Footprint bar = enemy->hps->footprint();
        const Bounds place{Vec2(UiToScreen(Vec3(bar.min, 0))), Vec2(UiToScreen(Vec3(bar.max, 0)))};
        if (place.max.x <= head.min.x || head.max.x <= place.min.x) continue;
        EXPECT_LE(place.max.y, head.min.y) << "the bar of a monster in front, over his head";
      }
      ExpectApart("in front of him");
      EXPECT_EQ(BarPixelsOnHead(), 0);
    }
  }
}

TEST_F(BarSpacingTest, OnTheLastQuestsFloorAMirrorBeforeTheHeroKeepsItsBarOffHisChin) {
  constexpr int kLastQuest = 100;
  constexpr int kMirror = 10;
  quest.SetParty({.lv = 22});
  quest.Play(kLastQuest);
  const Point at = floor().pos();
  Masu* before = floor().At({at.x, at.y + 1});
  ASSERT_TRUE(before && before->room_id > 0) << "no room square before the hero";
  EnemyCreate(game(), *before, {.enemy_id = kMirror}, false);
  floor().pi->SetDirection(DirectionCode::Down);
  quest.Step(3);
  const Enemy& mirror = *floor().enemies.back();
  ASSERT_TRUE(mirror.hps->node().active_in_hierarchy());
  const Bounds head = floor().pi->HeadBounds(ScreenProjector(*game().scene.main_camera));
  EXPECT_LE(UiToScreen(Vec3(mirror.hps->footprint().max, 0)).y, head.min.y);
  EXPECT_EQ(BarPixelsOnHead(), 0);
}

TEST_F(BarSpacingTest, TheBarOfAnObjectBesideThePlayerStaysOverIt) {
  // A chest and a block, whose bars show no level, at the player's side: nothing of them lies across his head.
  for (const char* row : {".@C", ".@B", "C@."}) {
    SCOPED_TRACE(row);
    Play({row});
    quest.Step(3);
    ASSERT_EQ(floor().sp_objs.size(), 1U);
    HPSlider& bar = *floor().sp_objs.front()->hps;
    ASSERT_TRUE(bar.node().active_in_hierarchy());
    const float spaced = bar.footprint().min.y;
    bar.Chase();
    EXPECT_FLOAT_EQ(spaced, bar.footprint().min.y) << "moved from its place over the object";
  }
}

}  // namespace
}  // namespace cd::dungeon
