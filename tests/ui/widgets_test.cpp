/*
 * Drives the widgets with a simulated finger and clock, then checks what they logged, drew or
 * moved. Callbacks write words into the fixture's log, so one comparison covers which events
 * fired, how often and in what order. Times come from frame counts of 1/30 s, and a drag's speed
 * from its distance divided by its frames. Changing a frame count can therefore turn a tap into a
 * hold, or a drag into a fling. The last two tests loop over card sizes and compare screen bounds
 * instead.
 */
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/finder.h"
#include "tests/ui/ui_fixture.h"
#include "ui/card_labels.h"
#include "ui/card_picture.h"
#include "ui/carousel.h"
#include "ui/content_switches.h"
#include "ui/gestures.h"
#include "ui/motion.h"
#include "ui/scroll_helpers.h"

namespace cd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Presses start here in most tests, so the panels and carousels below are placed to cover this
// point.
constexpr Vec2 kCentre{270, 480};

class WidgetsTest : public UiTest {
 protected:
  void Listen(Swipe& swipe) { swipe.SetCall(Note("left"), Note("right"), Note("up"), Note("down")); }

  // The cells are as wide as the step given to ReadyContent, so cell n rests at the anchored
  // position -380 * n. The log gets "start" and then "end" with the number of the cell that was
  // reached.
  SelectScrollList& AddCells(int count) {
    SelectScrollList& list = AddCarousel(canvas, {0, 380, 0, 200});
    for (int i = 0; i < count; ++i) list.AddCell(380);
    list.ReadyContent(380, Note("start"), [this](int cell) { log.push_back(fmt::format("end {}", cell)); }, {});
    return list;
  }
};

// The limit is exclusive: 50 pixels fire nothing and 51 do. The way {-80, 60} gives "up" although
// it is longer sideways, because the vertical part is judged first. Only the sideways swipes log
// "se".
TEST_F(WidgetsTest, ASwipeFiresOnceBeyondFiftyPixelsVerticalFirst) {
  engine.Get<UiSounds>().play_se = [this](int) { log.emplace_back("se"); };
  Listen(canvas.Add<SwipeObj>(UiSound::Select));
  const std::pair<Vec2, Log> cases[] = {
      {{0, -50}, {}}, {{0, -51}, {"down"}}, {{-80, 60}, {"up"}}, {{-60, 0}, {"se", "left"}}, {{60, 0}, {"se", "right"}},
  };
  for (const auto& [way, fired] : cases) {
    Drag(kCentre, way, 1);
    EXPECT_EQ(TakeLog(), fired) << way.x << ", " << way.y;
  }
  // At 30 pixels a frame the limit is passed in the second of ten frames, yet "up" is logged once.
  // The key gives "left" without a sound, which is why no "se" stands in the log.
  Drag(kCentre, {0, 300}, 10);
  engine.input().PressKey('a');
  Step(2);
  EXPECT_THAT(log, ElementsAre("up", "left"));
}

// The first drag covers 60 pixels at 4 a frame and so passes 50 only after 13 frames, too late to
// count. The last one covers the same way in 3 frames and fires.
TEST_F(WidgetsTest, ASlowOrCanceledSwipeFiresNothingThenOrAtTheNextPress) {
  Listen(canvas.Add<Swipe>());
  Drag(kCentre, {60, 0}, 15);
  Press(kCentre);
  engine.input().Cancel();
  Step(2);
  // A tap after the cancel shows that the canceled press leaves nothing behind to fire later.
  Tap(kCentre, 2);
  EXPECT_THAT(log, IsEmpty());
  Drag(kCentre, {60, 0}, 3);
  EXPECT_THAT(log, ElementsAre("right"));
}

TEST_F(WidgetsTest, AShortTouchClosesTheLogWhereverItEnds) {
  Node& panel = AddPanel(canvas, {170, 380, 200, 200});
  panel.Add<MessaggeLogClose>(panel);
  // The flag tells whether the log should be closed afterwards. Only the time decides: 15 frames
  // are too long even without moving, while a quick drag closes the panel although it ends 300
  // pixels away, outside its 200 x 200.
  const std::vector<std::pair<std::function<void()>, bool>> cases = {
      {[this] { Tap(kCentre, 15); }, false},
      {[this] { Drag(kCentre, {0, 300}, 15); }, false},
      {[this] { Tap(kCentre, 2); }, true},
      {[this] { Drag(kCentre, {0, 300}, 2); }, true},
      {[this] { Drag(kCentre, {300, 0}, 1); }, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // A case that closed the panel would otherwise hide it from the next one.
    panel.SetActive(true);
    cases[i].first();
    Step();
    EXPECT_EQ(panel.active(), !cases[i].second) << "case " << i;
  }
}

// The one-frame tap logs the row's own "1". Each 30-frame hold logs a single "held" and no second
// "1", and a disabled button still reports the hold. The drag lasts as long as a hold but logs
// nothing, because the finger moves.
TEST_F(WidgetsTest, AHoldFiresOnceAndIsNeitherATapNorADrag) {
  Node& row = AddNumberedList(10).content().child(1);
  row.Add<LongPressButton>(Note("held"));
  Tap(Middle(row), 1);
  Tap(Middle(row), 30);
  row.Get<Button>()->SetInteractable(false);
  Tap(Middle(row), 30);
  Drag(Middle(row), {0, 120}, 30);
  EXPECT_THAT(log, ElementsAre("1", "held", "held"));
}

// Both labels start red, but only the first gets the red grey. Switching the row on again gives
// the second the default colour, so its red is lost after one round.
TEST_F(WidgetsTest, AGreyedRowKeepsOnlyItsFirstRedTextRed) {
  auto& row = AddRow(canvas, 80).node().Add<ListButton>(3, ListButton::Handler());
  Text& first = AddLabel(row, {}, "a", {.color = ListButton::red_color});
  Text& second = AddLabel(row, {}, "b", {.color = ListButton::red_color});
  row.parts = {&first, &second};
  row.SetOnOff(false);
  EXPECT_EQ(first.color, ListButton::red_gray_color);
  EXPECT_EQ(second.color, ListButton::gray_color);
  row.SetOnOff(true);
  EXPECT_EQ(first.color, ListButton::red_color);
  EXPECT_EQ(second.color, Color());
}

TEST_F(WidgetsTest, TheCarouselNamesTheNearestCellAndSnapsOncePerDrag) {
  SelectScrollList& list = AddCells(5);
  // -950 is 2.5 cells along, and the exact middle still counts as cell 2; one pixel more gives 3.
  // 1140 is three cells the other way, which wraps round five cells to 5 - 3 = 2.
  for (const auto& [x, cell] : {std::pair{-950, 2}, {-951, 3}, {1140, 2}}) {
    list.content_widget().SetAnchoredPosition({x, 0});
    EXPECT_EQ(list.pos_num(), cell) << x;
  }

  list.SetAnchoredPosition(0);
  Press(kCentre);
  MoveBy({250, 0}, 5);
  // Holding still for half a second takes the speed out of the drag, so the snap depends on
  // position alone. 250 is more than half of 380, so the nearest cell is one back from 0, which is
  // cell 4.
  Step(15);
  Release();
  Step(30);
  EXPECT_THAT(log, ElementsAre("start", "end 4"));
  EXPECT_NEAR(Middle(list.content().child(4)).x, kCentre.x, 0.01f);
}

TEST_F(WidgetsTest, ATapOnTheInterfaceRingsAndSounds) {
  engine.Get<UiSounds>().play_se = [this](int se) { log.push_back(fmt::format("se {}", se)); };
  Node& taps = AddGroup(canvas, "Taps");
  taps.Add<TapEffect>(UiSound::Tap);
  Tap(kCentre);
  // With nothing but the empty group under the finger, the tap is not on the interface and stays
  // silent. The panel added next covers the point.
  EXPECT_THAT(TakeLog(), IsEmpty());
  AddPanel(canvas, {0, 400, 0, 160});
  Tap(kCentre);
  EXPECT_THAT(TakeLog(), ElementsAre("se 0"));
  EXPECT_EQ(taps.child_count(), 1);
}

TEST_F(WidgetsTest, ACarouselSoundsAPageOnlyWhenItComesToRestOnAnotherCell) {
  engine.Get<UiSounds>().play_se = [this](int se) { log.push_back(fmt::format("se {}", se)); };
  SelectScrollList& list = AddCells(5);
  // A fling slows down before it snaps.
  constexpr int kSettle = 60;
  // 60 pixels are less than half a cell, so the list returns to cell 0: the drag is reported, but
  // no page sound is played.
  Drag(kCentre, {60, 0}, 10);
  Step(kSettle);
  EXPECT_THAT(TakeLog(), ElementsAre("start", "end 0"));
  Tap(Middle(*list.node().parent()->Find("Next")), 1);
  Step(kSettle);
  EXPECT_THAT(TakeLog(), ElementsAre("start", "se 11", "end 1"));
  // The finger lets go while moving at 50 pixels a frame. Position alone would give cell 0, as
  // -380 + 250 = -130, but the fling carries the list on past it to cell 4.
  Drag(kCentre, {250, 0}, 5);
  Step(kSettle);
  EXPECT_THAT(TakeLog(), ElementsAre("start", "se 11", "end 4"));
}

TEST_F(WidgetsTest, ACarouselOfFewCellsStandsStillAndOneOfNoneOffersNoArrows) {
  for (const int count : {0, 1, 2}) {
    SelectScrollList& list = AddCells(count);
    list.content_widget().SetAnchoredPosition({-100, 0});
    Step(2);
    // The two steps before let the cells settle; after that a further frame must not move them.
    // With no cells this loop is empty, and the checks below still expect cell 0 and a hidden
    // arrow.
    for (const Node& cell : list.content().children()) {
      const Vec3 before = cell.local_position();
      Step();
      EXPECT_EQ(cell.local_position(), before) << count;
    }
    EXPECT_EQ(list.pos_num(), 0);
    EXPECT_EQ(list.node().parent()->Find("Next")->active(), count > 0) << count;
    list.OffScroll();
    EXPECT_FALSE(list.node().parent()->Find("Previous")->active()) << count;
  }
}

// Three pulls are made within one press. The middle one happens while nowload is true and is
// ignored, so two requests are logged, one for each pull rather than for each frame.
TEST_F(WidgetsTest, EachPullPastTheBottomAsksForMoreOnce) {
  bool nowload = false;
  ScrollView& list = AddNumberedList(5);
  list.node().Add<ScrollControll>(nowload, Note("more"));
  // The position set here does not survive the first step: the list is back at 1 afterwards.
  list.SetNormalizedPosition(0);
  Step();
  EXPECT_EQ(list.normalized_position(), 1);

  Press(Middle(list));
  for (const bool busy : {false, true, false}) {
    // The widget has to see this change to the local variable, so nowload must outlive the steps
    // below.
    nowload = busy;
    MoveBy({0, 250}, 5);
    MoveBy({0, -250}, 5);
  }
  EXPECT_THAT(log, ElementsAre("more", "more"));
}

TEST_F(WidgetsTest, ALogRowIsAsTallAsItsText) {
  ScrollView& list = AddScrollList(canvas, {0, 0, 200, 400});
  const TalkItem tall = AddTalkItem(list, "とても長いメッセージは何行にも折り返されて表示されます。");
  const TalkItem low = AddTalkItem(list, "短い");
  // The sizes are compared only after a frame, when the rows have been laid out. Y grows upwards,
  // so the first message's lower edge must lie above the second frame's upper edge.
  Step();
  EXPECT_GT(WidgetOf(tall.MessageFrame).size().y, 2 * WidgetOf(low.MessageFrame).size().y);
  EXPECT_GT(tall.Message.widget().ScreenBounds().min.y, WidgetOf(low.MessageFrame).ScreenBounds().max.y);
}

TEST_F(WidgetsTest, TheLatestPictureRequestWins) {
  const std::map<std::string, TexturePtr> pictures{{"slow", Texture::FromPixels(1, 1)},
                                                   {"quick", Texture::FromPixels(1, 1)}};
  Image& image = AddPicture(canvas, {});
  // "quick" is ready at once, "slow" only after 0.1 s. The ten steps last a third of a second, so
  // "slow" becomes ready meanwhile and would replace the picture if its request still counted.
  auto& loader = image.node().Add<LoadingImage>(LoadingImage::Source{
      [](const std::string&) {}, [&](const std::string& name) { return name == "quick" || clock.Elapsed() > 0.1; },
      [&](const std::string& name) { return pictures.at(name); }});
  loader.SetSpriteFromAsset("slow");
  EXPECT_EQ(image.sprite, nullptr);
  loader.SetSpriteFromAsset("quick");
  Step(10);
  EXPECT_EQ(image.sprite, pictures.at("quick"));
}

TEST_F(WidgetsTest, AnOpenerBuildsAgainOnlyAfterItsCopyIsGone) {
  auto& opener = canvas.Add<UIManager>([this]() -> Node& { return AddGroup(canvas, "Copy"); });
  for (int round = 0; round < 2; ++round) {
    opener.OnTapBtn();
    opener.OnTapBtn();
    EXPECT_EQ(canvas.child_count(), 1);
    // The opener sits on the canvas itself, so it outlives its copy. The step lets the removal
    // take effect before the second round expects a new one.
    canvas.DestroyChildren();
    Step();
  }
}

TEST_F(WidgetsTest, AColourChangeTogglesUnlessItIsOnce) {
  for (const bool once : {false, true}) {
    Box& box = AddShape(canvas, {}, theme::kRed);
    auto& change = box.node().Add<ImageColorChange>(box, std::array{theme::kRed, theme::kBlue}, once);
    change.ChangeColor();
    EXPECT_EQ(box.color, theme::kBlue);
    change.ChangeColor();
    EXPECT_EQ(box.color, once ? theme::kBlue : theme::kRed);
    // Reset has work to do only in the once round, where the box is still blue; the toggling box
    // is already red.
    change.ResetColor();
    EXPECT_EQ(box.color, theme::kRed);
  }
}

TEST_F(WidgetsTest, ATurnFollowsTheGameClock) {
  Node& node = AddGroup(canvas, "Turning");
  Node& tip = node.AddChild();
  tip.SetLocalPosition({0, 100, 0});
  // Time that passes before Rotate is added must not count towards the turn.
  Step(10);
  node.Add<Rotate>(10.0f);
  node.engine().time().scale = 5;
  // 15 frames at scale 5 make 2.5 s of game time, a quarter of a 10 s turn. The tip goes from 100
  // above the node to 100 right of it.
  Step(15);
  EXPECT_NEAR((tip.position() - node.position()).x, 100, 0.1);
}

TEST_F(WidgetsTest, PulsesReachTheirTurningPointsOnTime) {
  Node& node = AddGroup(canvas, "Pulsing");
  const Light& light = node.Add<Light>();
  const MeshRenderer& mesh = node.Add<MeshRenderer>();
  node.Add<Flashing>(0.4f);
  node.Add<Lighting>(0.25f);
  node.Add<MaterialFlash>();
  // Half a second brings alpha to 1 - 0.4 = 0.6 and the light to its low of -0.5. After a full
  // second both are at their high again, while the material has gone down to 0.2.
  Step(15);
  EXPECT_NEAR(WidgetOf(node).alpha, 0.6f, 1e-3);
  EXPECT_NEAR(light.intensity, -0.5f, 1e-3);
  EXPECT_NEAR(mesh.color.a, 0.5f, 1e-3);
  Step(15);
  EXPECT_NEAR(WidgetOf(node).alpha, 1, 1e-3);
  EXPECT_NEAR(light.intensity, 1.5f, 1e-3);
  EXPECT_NEAR(mesh.color.a, 0.2f, 1e-3);
}

TEST_F(WidgetsTest, ACardsNameAndMarkReadOnASmallCardAndStayInTheirRoom) {
  struct Case {
    const char* title;
    float card_width;
    /// How much larger the parent is drawn.
    float scale;
  };
  for (const auto& [title, card_width, scale] : {Case{"火の玉", 108, 1},
                                                 {"ジャンプ・ダイブ", 108, 1},
                                                 {"ジャンプ・ダイブ", 108, 1.9f},
                                                 {"ジャンプ・ダイブ", 108, 1.35f},
                                                 {"終わらない人形劇", 108, 1.8f},
                                                 {"終わらない人形劇", 122, 1},
                                                 {"命の灯", 300, 1}}) {
    // The room is in the grid's own units, so the screen checks multiply it by scale: a card 108
    // wide drawn 1.9 times allows 112 * 1.9 = 212.8.
    const float room = card_width + 4;
    Node& grid = AddGroup(canvas, "Grid", {0, 0, 540, 540});
    grid.SetLocalScale(scale);
    const Area card{100, 100, card_width, card_width * 1.4f};
    const Text& name = AddCardName(grid, card, title, 3, scale, room);
    const Text& mark = AddPassiveMark(grid, card, scale);
    // An empty group laid over the card's area gives the card's bounds on screen, with the grid's
    // scale included.
    const Bounds card_bounds = WidgetOf(AddGroup(grid, "Card", card)).ScreenBounds();
    const Bounds plate = name.node().parent()->Get<Widget>()->ScreenBounds();
    const Bounds mark_bounds = mark.widget().ScreenBounds();
    // The painted name is 28 high on a card 300 wide, and the painted mark 18.6.
    const float painted = 28 * card_width / 300 * scale;
    SCOPED_TRACE(fmt::format("{} on a card {} wide, drawn {} times", title, card_width, scale));

    EXPECT_GE(ScreenLetterSize(name.widget()), std::max(theme::kSmall, painted) - 0.01f);
    EXPECT_GE(ScreenLetterSize(mark.widget()), theme::kSmall - 0.01f);
    EXPECT_LE(plate.size().x, room * scale + 0.01f) << "a long name reaches no further than its room";
    EXPECT_LE(name.widget().ScreenBounds().size().x, plate.size().x) << "and is narrowed to fit its plate";
    EXPECT_GE(plate.size().x, 0.96f * card_bounds.size().x - 0.01f) << "the plate covers the painted banner";
    EXPECT_GE(mark_bounds.min.x, card_bounds.min.x);
    EXPECT_LE(mark_bounds.max.x, card_bounds.max.x);
    EXPECT_GE(mark_bounds.min.y, card_bounds.min.y);
    EXPECT_LE(mark_bounds.max.y, plate.min.y + 0.01f) << "the mark lies below the name";
    grid.Destroy();
    Step();
  }
}

TEST_F(WidgetsTest, ThePassiveMarkHidesTheEmptySocketAndKeepsOffTheStars) {
  struct Case {
    float card_width;
    float scale;
  };
  for (const auto& [card_width, scale] :
       {Case{108, 1}, {108, 1.8f}, {120, 1}, {122, 1}, {160, 1}, {200, 1}, {240, 1}}) {
    Node& grid = AddGroup(canvas, "Grid", {0, 0, 540, 540});
    grid.SetLocalScale(scale);
    const Area card{100, 100, card_width, card_width * 1.4f};
    // The positions in card_picture are measured on the full-size picture, so s brings them down
    // to this card.
    const float s = card_width / card_picture::kSize.x;
    const Vec2 socket = Vec2(card.x, card.y) + card_picture::kSocketCenter * s;
    const float ring = card_picture::kSocketRingRadius * s;
    const Bounds ring_bounds =
        WidgetOf(AddGroup(grid, "Ring", {socket.x - ring, socket.y - ring, 2 * ring, 2 * ring})).ScreenBounds();
    const Bounds stars =
        WidgetOf(AddGroup(grid, "Stars", {card.x, card.y, card_picture::kStarsEnd * s, card.h})).ScreenBounds();
    const Text& name = AddCardName(grid, card, "終わらない人形劇", 3, scale, card_width + 4);
    const Bounds plate = name.node().parent()->Get<Widget>()->ScreenBounds();
    const Text& mark = AddPassiveMark(grid, card, scale);
    // The backing box is measured here, not the letters, since it is the box that has to cover the
    // socket.
    const Bounds mark_bounds = mark.node().GetInParents<Box>()->widget().ScreenBounds();
    SCOPED_TRACE(fmt::format("a card {} wide, drawn {} times", card_width, scale));

    EXPECT_LE(mark_bounds.min.x, ring_bounds.min.x + 0.01f) << "the ring shows on no side";
    EXPECT_GE(mark_bounds.max.x, ring_bounds.max.x - 0.01f);
    EXPECT_LE(mark_bounds.min.y, ring_bounds.min.y + 0.01f);
    // If the name plate reaches down over the ring, the plate hides that part, so the mark need
    // only reach the lower of the two edges.
    EXPECT_GE(mark_bounds.max.y, std::min(ring_bounds.max.y, plate.min.y) - 0.01f) << "nor above, but under the name";
    EXPECT_GE(mark_bounds.min.x, stars.max.x + 3) << "the fifth star stands clear";
    grid.Destroy();
    Step();
  }
}

}  // namespace
}  // namespace cd
