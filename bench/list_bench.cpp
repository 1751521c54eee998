// What a list of 500 cards costs to build and to scroll on the software renderer.

#include <fmt/format.h>

#include "bench/measure.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "tests/support/driver.h"

namespace cd {
namespace {

constexpr int kCards = 500;
constexpr int kDrags = 12;
constexpr int kFramesPerDrag = 20;
constexpr Vec2 kDragStart{270, 130};
constexpr Vec2 kDragStep{0, 30};

void Measure(Window& window) {
  test::Driver game;
  game.CreatePlayer([](server::Player& player) {
    while (std::ssize(player.cards) < kCards) player.AddCard(1 + player.last_card_id % kConceptCount);
  });
  game.EnterHome();
  game.Tap("Close");  // The news.
  game.Tap("交換");
  game.Tap("概念一覧");
  game.Wait(2.0f);
  game.Tap("Sort");

  // The driver's clock stands still within a frame, so this is the whole list, which the game spreads over slices.
  const Vec2 option = game.PointOf("Sort1");
  fmt::print("list_build_ms={:.1f}\n", Milliseconds([&] { game.TapAt(option); }));

  // The first picture compiles the shaders, which a running game has long done.
  game.engine().Get<Renderer>().Draw(window);
  glFinish();

  Input& input = game.engine().input();
  std::vector<double> frames;
  for (int drag = 0; drag < kDrags; ++drag) {
    Vec2 finger = kDragStart;
    input.Press(finger);
    for (int frame = 0; frame < kFramesPerDrag; ++frame) {
      frames.push_back(Milliseconds([&] {
        game.Step();
        game.engine().Get<Renderer>().Draw(window);
        glFinish();
      }));
      input.Move(finger += kDragStep);
    }
    input.Release(finger);
    game.Step();
  }
  fmt::print("list_scroll_ms={:.1f}\nlist_scroll_worst_ms={:.1f}\n", Median(frames), std::ranges::max(frames));
}

}  // namespace
}  // namespace cd

int main() { return cd::OnSoftwareRenderer(cd::Measure); }
