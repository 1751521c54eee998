// frame_ratio: drawing a busy dungeon frame, over drawing one full-screen textured quad.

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

double MedianDrawMs(Engine& engine, Window& window) {
  std::vector<double> times;
  for (int frame = 0; frame < kFrames; ++frame) {
    times.push_back(Milliseconds([&] {
      engine.Get<Renderer>().Draw(window);
      glFinish();
    }));
  }
  return Median(times);
}

double QuadMs(Window& window) {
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

double DungeonMs(Window& window) {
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
  return cd::OnSoftwareRenderer([](cd::Window& window) {
    const double quad = cd::QuadMs(window);
    const double frame = cd::DungeonMs(window);
    fmt::print("quad_ms={:.2f}\nframe_ms={:.2f}\nframe_ratio={:.1f}\n", quad, frame, frame / quad);
  });
}
