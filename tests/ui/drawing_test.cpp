/*
 * Draws widgets into an offscreen window and reads the red of single pixels from the captured
 * picture. A test adds its widgets to the fixture's canvas and calls `Draw`, which steps the
 * engine, renders and replaces `shot`. `RedAt` reads that last picture, so it has to come after
 * `Draw`.
 */
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "tests/ui/ui_fixture.h"

namespace cd {
namespace {

constexpr Color kPureRed{1, 0, 0, 1};

class DrawingTest : public UiTest {
 protected:
  void Draw() {
    Step();
    engine.Get<Renderer>().Draw(*window);
    shot = window->Capture();
  }

  /// From the top-left corner.
  int RedAt(int x, int y) const { return shot.pixels.at(static_cast<std::size_t>(y * shot.width + x) * 4); }

  std::unique_ptr<Window> window = Window::Offscreen().value();
  Screenshot shot;
};

TEST_F(DrawingTest, ALargeFadedBoxIsEvenUpToItsRoundedCorners) {
  // Half of 255 is about 128. Pieces of the box that overlapped would blend twice, to about 191.
  // On the diagonal the rounded corner starts near 100 + 40 × (1 − 0.71) = 112, so 115 is inside
  // and 103 outside.
  AddShape(canvas, {100, 100, 300, 300}, kPureRed, 40).widget().alpha = 0.5f;
  Draw();
  for (int at = 115; at < 385; ++at) ASSERT_NEAR(RedAt(at, at), 128, 2) << at;
  for (int x = 102; x < 398; ++x) ASSERT_NEAR(RedAt(x, 250), 128, 2) << x;
  EXPECT_EQ(RedAt(103, 103), 0);
}

TEST_F(DrawingTest, AListClipsItsRowsButNotWhatComesAfterIt) {
  ScrollView& list = AddScrollList(canvas, {0, 100, 200, 100});
  AddShape(list.content(), {0, 0, 100, 400}, kPureRed, 0);
  // Added after the list and far below it: a clip left switched on would hide it.
  AddShape(canvas, {0, 600, 50, 50}, kPureRed, 0);
  list.SetNormalizedPosition(0.5f);
  Draw();
  // The list runs from 100 to 200, so 98 and 202 are just outside its clip and 150 is within.
  EXPECT_THAT((std::array{RedAt(100, 98), RedAt(100, 150), RedAt(100, 202), RedAt(25, 625)}),
              testing::ElementsAre(0, 255, 0, 255));
}

TEST_F(DrawingTest, AFilledImageShowsItsShare) {
  Image& image = AddPicture(canvas, {0, 0, 100, 100}, Texture::FromPixels(1, 1, {255, 0, 0, 255}));
  image.fill_amount = 0.5f;
  // The quarters, clockwise from the top right.
  const std::pair<Image::Fill, std::array<int, 4>> cases[] = {{Image::Fill::Horizontal, {0, 0, 255, 255}},
                                                              {Image::Fill::Vertical, {0, 255, 255, 0}},
                                                              {Image::Fill::Radial, {255, 255, 0, 0}}};
  // Half a share is the left half when horizontal, the lower half when vertical, and the right
  // half when radial, which runs clockwise from the top.
  for (const auto& [fill, quarters] : cases) {
    image.fill = fill;
    Draw();
    EXPECT_EQ((std::array{RedAt(75, 20), RedAt(75, 80), RedAt(25, 80), RedAt(25, 20)}), quarters);
  }
}

TEST_F(DrawingTest, LettersSurviveAFullAtlas) {
  AddLabel(canvas, {0, 0, 100, 100}, "■", {.size = 80, .color = kPureRed});
  // Eighty sizes need eighty large glyphs between two labels that share one small glyph. They
  // stand from 400 down, clear of the row at 50 that is read.
  for (int size = 300; size < 380; ++size)
    AddLabel(canvas, {0, 400, 540, 500}, "■", {.size = static_cast<float>(size)});
  AddLabel(canvas, {200, 0, 100, 100}, "■", {.size = 80, .color = kPureRed});
  Draw();
  EXPECT_THAT((std::array{RedAt(50, 50), RedAt(150, 50), RedAt(250, 50)}), testing::ElementsAre(255, 0, 255));
}

TEST_F(DrawingTest, LettersShrunkWithTheirNodeAreAsSharpAsLettersOfThatSize) {
  // The same name twice at 20 on the screen: once of that size, once of 25 in a node scaled by 0.8, as a table of
  // cards that shrinks to hold them all.
  AddLabel(canvas, {20, 100, 300, 40}, "手当て", {.size = 20, .color = kPureRed});
  Node& table = AddGroup(canvas, "Table", {20, 300, 500, 80});
  table.SetLocalScale(0.8f);
  AddLabel(table, {}, "手当て", {.size = 25, .color = kPureRed});
  Draw();
  // How many pixels of each the letters cover fully: a smeared letter has few.
  const auto solid = [&](int top) {
    // Each count covers 40 rows about a middle: 100 to 139 about the label's 120, and 320 to 359
    // about the table's 340.
    int count = 0;
    for (int y = top; y < top + 40; ++y) {
      for (int x = 0; x < shot.width; ++x) count += RedAt(x, y) >= 250;
    }
    return count;
  };
  const int sized = solid(100);
  // With no letters drawn at all, the comparison below would hold for 0 and 0.
  ASSERT_GT(sized, 30);
  EXPECT_GE(solid(320), sized * 19 / 20) << "of " << sized;
}

}  // namespace
}  // namespace cd
