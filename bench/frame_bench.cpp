// frame_ratio: the processor time of drawing a busy dungeon frame, over that of one full-screen textured quad. quad_ms
// and frame_ms are the same on the clock.

#include <ctime>

#include <fmt/format.h>

#include "bench/measure.h"
#include "dungeon/floors/effects.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "tests/support/quest_driver.h"

namespace cd {
namespace {

constexpr int kFrames = 201;
/// A heal, a buff, an explosion and a hit.
constexpr int kEffectSlots[] = {4, 12, 17, 51};

/// The processor time of every thread of the program, the renderer's included.
double ProcessorMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct DrawTimes {
  double wall_ms;
  double processor_ms;
};

DrawTimes MedianDrawMs(Engine& engine, Window& window) {
  std::vector<double> wall;
  std::vector<double> processor;
  for (int frame = 0; frame < kFrames; ++frame) {
    const double start = ProcessorMs();
    wall.push_back(Milliseconds([&] {
      engine.Get<Renderer>().Draw(window);
      glFinish();
    }));
    processor.push_back(ProcessorMs() - start);
  }
  return {Median(wall), Median(processor)};
}

DrawTimes QuadMs(Window& window) {
  ManualClock clock;
  Random random;
  Engine engine(clock, random);
  Camera& camera = engine.scene().AddChild().Add<Camera>();
  camera.orthographic = true;
  camera.orthographic_size = kDesignHeight / 2;
  // Being translucent, it is not smoothed: the yardstick is one plain layer.
  const Material picture{.texture = Texture::FromPixels(Window::kDesignSize.x, Window::kDesignSize.y),
                         .mode = Material::Mode::Translucent,
                         .lit = false};
  engine.scene().AddChild().Add<MeshRenderer>(Mesh::Quad(Window::kDesignSize, picture, {0, 0, 1}));
  return MedianDrawMs(engine, window);
}

DrawTimes DungeonMs(Window& window) {
  test::QuestDriver quest;
  quest.SetParty({.lv = 20, .concepts = {{14}, {3}, {4}, {20}, {30}}});
  quest.Play({{.rows = {"#########", "#...>...#", "#.a.b.c.#", "#C.....B#", "#.d.@.a.#", "#H.....T#", "#.b.c.d.#",
                        "#.......#", "#########"},
               .monsters = {{'a', 1}, {'b', 4}, {'c', 14}, {'d', 28}}}});
  Vec3 place = quest.game().scene.player_box->position() + Vec3(-5, 0, 10);
  for (const int slot : kEffectSlots) {
    dungeon::EffectOn(quest.game(), static_cast<dungeon::Effect>(slot), place);
    place += Vec3(3, 0, -6);
  }
  quest.Wait(0.2f);
  return MedianDrawMs(quest.engine(), window);
}

}  // namespace
}  // namespace cd

int main() {
  // One rasterising thread and the processor time, not the clock: with more, a frame this small mostly measures how
  // soon the renderer's threads wake, which follows the machine's load.
  setenv("LP_NUM_THREADS", "1", 1);
  return cd::OnSoftwareRenderer([](cd::Window& window) {
    const cd::DrawTimes quad = cd::QuadMs(window);
    const cd::DrawTimes frame = cd::DungeonMs(window);
    fmt::print("quad_ms={:.2f}\nframe_ms={:.2f}\nframe_ratio={:.1f}\n", quad.wall_ms, frame.wall_ms,
               frame.processor_ms / quad.processor_ms);
  });
}
