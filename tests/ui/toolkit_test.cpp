/*
 * Drives the UI toolkit with simulated touches, frame by frame, and checks layout, clicks,
 * scrolling and which touches are swallowed. Callbacks made by `Note` write into the fixture's
 * `log`, which shows what was clicked and in what order; `TakeLog` hands it over and empties it,
 * so that each check sees just what came after the last. Positions of touches are screen points,
 * mostly the middle of a widget.
 */
#include "engine/ui/finder.h"
#include "engine/ui/pointer.h"
#include "tests/ui/ui_fixture.h"

namespace cd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ToolkitTest = UiTest;

/// Frames enough for the moment after a spent touch to pass.
constexpr int kSettleFrames = static_cast<int>(PointerEvents::kSettleSeconds * 30) + 1;

TEST_F(ToolkitTest, AreasRunFromTheTopLeftAndFollowAResizedParent) {
  Widget& panel = AddWidget(canvas, "Panel", {20, 60, 300, 200});
  Widget& fixed = AddWidget(panel.node(), "Fixed", {10, 10, 50, 40});
  Widget& stretched = AddWidget(panel.node(), "Stretched", {10, 10, -20, -30});
  // Screen points count upwards from the bottom, so the least corner is the lower left: x is 20 +
  // 10, and y is 960 − (60 + 10 + 40) = 850 on a screen 960 high.
  EXPECT_EQ(fixed.ScreenBounds().min, Vec2(30, 850));
  // A negative size is a margin to the parent's far edge: 300 − 10 − 20 = 270 wide and 200 − 10 −
  // 30 = 160 high.
  EXPECT_EQ(stretched.area(), Area(10, 10, 270, 160));

  // Another pivot must not shift the children, which are placed from the parent's top-left corner.
  panel.SetPivot({0, 0});
  panel.Place({20, 60, 400, 300});
  EXPECT_EQ(fixed.ScreenBounds().min, Vec2(30, 850));
  EXPECT_EQ(stretched.area(), Area(10, 10, 370, 260));
}

TEST_F(ToolkitTest, AButtonClicksOnlyWhenReleasedOnItAndInteractable) {
  // Sounds go into the same log as clicks, so their order is checked too: the sound comes first.
  engine.Get<UiSounds>().play_se = [this](int se) { log.push_back(fmt::format("se {}", se)); };
  Button& button = AddButton(canvas, {100, 100, 200, 56}, "OK", Note("ok"));
  const Widget& widget = WidgetOf(button.node());
  Press(Middle(button));
  EXPECT_EQ(widget.look, Widget::Look::Pressed);
  Release();
  EXPECT_EQ(widget.look, Widget::Look::Normal);
  EXPECT_THAT(TakeLog(), ElementsAre("se 6", "ok"));

  // Four touches that must not click: one that leaves the button, one that starts elsewhere and
  // ends on it, one that is cancelled, and one on the disabled button.
  Drag(Middle(button), {0, -200});
  Drag(Middle(button) - Vec2(0, 200), {0, 200});
  Press(Middle(button));
  engine.input().Cancel();
  Step();
  button.SetInteractable(false);
  Tap(Middle(button));
  EXPECT_EQ(widget.look, Widget::Look::Disabled);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(ToolkitTest, PanelsAndHigherCanvasesBlockButLabelsDoNot) {
  const Button& button = AddButton(canvas, {10, 10, 200, 56}, "OK", Note("ok"));
  AddLabel(canvas, {}, "over everything");
  const Modal modal = AddModal(canvas, "Modal", {300, 200});
  Node& overlay = AddDim(AddCanvas(engine.persistent(), "Overlay", theme::kOverlayDepth), "Lock", 0);
  // The overlay takes the first tap; the modal, shown once the overlay is hidden, takes the
  // second. The label covers the button all along.
  Tap(Middle(button));
  overlay.SetActive(false);
  modal.root.SetActive(true);
  Tap(Middle(button));
  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(TouchPoint(WidgetOf(button.node())));

  modal.root.SetActive(false);
  Tap(Middle(button));
  EXPECT_THAT(log, ElementsAre("ok"));
  // Nothing but the label lies at this point, and a label does not count as a hit.
  EXPECT_EQ(RaycastUi(engine, {400, 400}), nullptr);
}

TEST_F(ToolkitTest, AWidgetMayBeDestroyedUnderTheFinger) {
  ScrollView& list = AddNumberedList(10);
  Press(Middle(list));
  // The finger is still down on the list, so the moves and the release that follow are meant for
  // widgets that no longer exist.
  list.node().Destroy();
  MoveBy({0, 100}, 3);
  Release();
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(ToolkitTest, ADragScrollsInsteadOfClickingAndATouchCatchesTheFling) {
  ScrollView& list = AddNumberedList(50);
  Drag(Middle(list.content().child(2)), {0, 150});
  const float released_at = list.normalized_position();
  Step(3);
  // The position falls towards 0 at the list's end. That it goes on falling with no finger down is
  // the fling.
  EXPECT_LT(list.normalized_position(), released_at);

  // Read after the steps, since the fling has moved the rows. The first tap stops the list without
  // a click, and the second finds the row at rest.
  const Vec2 on_a_row = Middle(list.content().child(4));
  Tap(on_a_row);
  EXPECT_EQ(list.velocity, 0);
  EXPECT_THAT(log, IsEmpty());
  Tap(on_a_row);
  EXPECT_THAT(log, ElementsAre("4"));
}

TEST_F(ToolkitTest, AListPulledPastItsEndSpringsBack) {
  ScrollView& list = AddNumberedList(6);
  Press(Middle(list));
  MoveBy({0, 350}, 5);
  // Below 0 is past the end; the list stays there while the finger holds it.
  EXPECT_LT(list.normalized_position(), 0);
  Release();
  Step(30);
  EXPECT_NEAR(list.normalized_position(), 0, 1e-4);
}

TEST_F(ToolkitTest, ARowOutOfSightIsTouchedOnlyAfterScrollingToIt) {
  AddNumberedList(20);
  const std::vector<Widget*> found = FindWidgets(engine, "row 5");
  ASSERT_EQ(found.size(), 1U);
  // The row's middle lies outside the list's view, so this tap must leave no entry: the log at the
  // end holds a single "5".
  Tap(Middle(*found[0]));
  EXPECT_FALSE(TouchPoint(*found[0]));
  ScrollIntoView(*found[0]);
  Tap(TouchPoint(*found[0]).value());
  EXPECT_THAT(log, ElementsAre("5"));
}

TEST_F(ToolkitTest, AGridLeavesOutHiddenAndDestroyedCellsWithinTheFrame) {
  Node& grid = AddStack(canvas, "Grid", {0, 0, 210, 10}, {.columns = 2, .spacing = 10});
  for (int i = 0; i < 5; ++i) AddGroup(grid, "Cell", {0, 0, 100, 50});
  const Widget& last = WidgetOf(grid.child(4));
  Step();
  // The fifth cell is first in the third row: 2 × (50 + 10) = 120. The grid grows from its given
  // height of 10 to 3 × 50 + 2 × 10 = 170.
  EXPECT_EQ(last.area(), Area(0, 120, 100, 50));
  EXPECT_EQ(WidgetOf(grid).area(), Area(0, 0, 210, 170));

  // With two cells gone the last one is third, first in the second row, at 50 + 10 = 60.
  grid.child(0).SetActive(false);
  grid.child(1).Destroy();
  Step();
  EXPECT_EQ(last.area(), Area(0, 60, 100, 50));
}

TEST_F(ToolkitTest, ASliderReportsFingersAndCodeAlike) {
  std::vector<float> values;
  Slider& slider = AddSlider(canvas, {0, 0, 400, 44}, "Volume", 0, 100, [&](float value) { values.push_back(value); });
  slider.SetValue(40);
  // Setting the same value again reports nothing, so 40 appears once.
  slider.SetValue(40);
  // The press in the middle gives 50. The single move of 300 ends beyond the right edge and is
  // held at 100, with no values between.
  Drag(Middle(slider), {300, 0}, 1);
  EXPECT_THAT(values, ElementsAre(40, 50, 100));
}

// Taps aimed at a dialog, at a loading screen or at the button that changed the scene go to nothing else: neither to
// a button that they uncover nor to whatever reads the touches itself, like the dungeon's squares.
TEST_F(ToolkitTest, ATouchThatSomethingTookIsSpentAndSoAreThoseHardOnItsHeels) {
  const Button& beneath = AddButton(canvas, {100, 100, 200, 56}, "Beneath", Note("beneath"));
  const Vec2 point = Middle(beneath);
  const auto expect_spent = [&](std::string_view what) {
    Press(point);
    // Checked while the finger is down: code that reads the touches itself must not see this one
    // either.
    EXPECT_THAT(engine.input().touches(), IsEmpty()) << what;
    Release();
    EXPECT_THAT(TakeLog(), IsEmpty()) << what;
  };
  const auto expect_heard_after_a_pause = [&] {
    Step(kSettleFrames);
    Tap(point);
    EXPECT_THAT(TakeLog(), ElementsAre("beneath"));
  };

  const Modal dialog = AddModal(canvas, "Dialog", {400, 400});
  // Fills the dialog and closes it when tapped, which uncovers the button at the very point of the
  // tap.
  AddTapArea(dialog.root, {}, "Next", [&dialog] { dialog.root.SetActive(false); });
  dialog.root.SetActive(true);
  Tap(point);
  EXPECT_FALSE(dialog.root.active());
  expect_spent("a tap just after one that closed a dialog");
  expect_spent("a tap just after a spent one");
  expect_heard_after_a_pause();

  Node& overlay = AddDim(AddCanvas(engine.persistent(), "Overlay", theme::kOverlayDepth), "Loading", 0);
  overlay.Add<TouchSink>();
  Tap(point);
  // Hidden by the test and not by the tap, as when loading ends while the player is tapping.
  overlay.SetActive(false);
  expect_spent("a tap just after one on a loading overlay");
  expect_heard_after_a_pause();

  // The new scene has its button in the same place, so a touch that got through would show in the
  // log.
  engine.RegisterScene("Next", [this](Node& scene) {
    AddButton(AddCanvas(scene, "Ui"), {100, 100, 200, 56}, "Beneath", Note("beneath"));
  });
  // The finger goes down in the old scene and is lifted in the new one.
  Press(point);
  engine.LoadScene("Next");
  for (int frame = 0; frame < 3 && engine.scene().name != "Next"; ++frame) Step();
  ASSERT_EQ(engine.scene().name, "Next");
  Step();
  EXPECT_THAT(engine.input().touches(), IsEmpty()) << "the touch that was down as the scene changed";
  Release();
  expect_spent("a tap just after the scene changed");
  expect_heard_after_a_pause();
}

// The moment in which touches are spent runs from what took a touch, however fast the player goes on tapping: a
// player who taps five times a second, as one does when nothing seems to happen, is heard at the first tap after it.
TEST_F(ToolkitTest, TapsThatFallIntoTheMomentAfterATakenTouchDoNotLengthenIt) {
  constexpr int kFastTaps = 100;
  constexpr int kFramesApart[] = {6, 7};  // 0.2 and 0.23 s.
  engine.RegisterScene("Taps", [this](Node& scene) {
    AddButton(AddCanvas(scene, "Ui"), {100, 100, 200, 56}, "Beneath", Note("beneath"));
  });
  // Hung on the persistent node, so that it outlives the scene changes below.
  Node& overlay = AddDim(AddCanvas(engine.persistent(), "Overlay", theme::kOverlayDepth), "Loading", 0);
  overlay.Add<TouchSink>();
  overlay.SetActive(false);
  const auto open_scene = [this] {
    engine.LoadScene("Taps");
    for (int frame = 0; frame < 3 && engine.scene().name != "Taps"; ++frame) Step();
  };
  open_scene();
  const Vec2 point = Middle(*engine.scene().FindDescendant("Beneath"));
  const std::pair<std::string_view, std::function<void()>> takers[] = {
      {"a new scene", open_scene},
      {"a tap that closed a dialog",
       [&] {
         // Looked up anew, because `open_scene` has replaced the scene and its canvas.
         const Modal dialog = AddModal(*engine.scene().FindDescendant("Ui"), "Dialog", {400, 400});
         // Takes the root's address by value: `dialog` ends with this function, while the tap area
         // stays in the scene.
         AddTapArea(dialog.root, {}, "Next", [root = &dialog.root] { root->SetActive(false); });
         dialog.root.SetActive(true);
         Tap(point);
       }},
      {"a tap on the loading overlay",
       [&] {
         overlay.SetActive(true);
         Tap(point);
         overlay.SetActive(false);
       }},
  };
  for (const auto& [taker, take] : takers) {
    take();
    // Drops whatever the taker itself logged, so that just the fast taps are counted.
    TakeLog();
    // A tap takes two frames itself, hence the 2 taken off here and below: taps start 6 and 7
    // frames apart in turn.
    Step(kFramesApart[0] - 2);
    for (int tap = 0; tap < kFastTaps; ++tap) {
      Tap(point);
      Step(kFramesApart[tap % 2] - 2);
    }
    // The moment covers the first tap, about 0.2 s after the taker, and is over by the second, at
    // about 0.4 s. If spent taps renewed it, hardly any of the 100 would be heard.
    EXPECT_EQ(TakeLog().size(), kFastTaps - 1) << "fast taps after " << taker << ": only the first is too soon";
  }
}

}  // namespace
}  // namespace cd
