// frame_ratio: the processor time of drawing a busy dungeon frame, over that of one full-screen textured quad. quad_ms
// and frame_ms are the same on the clock. picture_threads_peak: the threads that 64 card pictures handed out to be
// shown at once start; picture_drop_ms: how long dropping them before their first draw, as a screen left at once
// does, holds the frame.

#include <ctime>
#include <fstream>
#include <string>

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
constexpr int kPictures = 64;
constexpr int kPictureRounds = 9;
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

int LiveThreads() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("Threads:")) return std::stoi(line.substr(line.find(':') + 1));
  }
  return 0;
}

struct PictureFigures {
  int threads_peak = 0;
  double drop_ms = 0;
};

PictureFigures HandOutAndDropPictures() {
  const std::filesystem::path built = ProgramFolder().parent_path() / "content/stages/pictures/bundles";
  std::vector<std::string> files;
  for (int card = 1; card <= kPictures; ++card) {
    const std::string name = fmt::format("concept{}", card);
    files.push_back(ReadFile(built / name / (name + ".png")).value());
  }
  PictureFigures figures;
  std::vector<double> drops;
  const int before = LiveThreads();
  Workers workers;
  for (int round = 0; round < kPictureRounds; ++round) {
    std::vector<TexturePtr> pictures;
    for (const std::string& file : files) {
      pictures.push_back(Texture::FromEncoded(file));
      pictures.back()->DecodeAhead(workers);
      figures.threads_peak = std::max(figures.threads_peak, LiveThreads() - before);
    }
    drops.push_back(Milliseconds([&] { pictures.clear(); }));
  }
  figures.drop_ms = Median(drops);
  return figures;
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
    const cd::PictureFigures pictures = cd::HandOutAndDropPictures();
    fmt::print("picture_threads_peak={}\npicture_drop_ms={:.1f}\n", pictures.threads_peak, pictures.drop_ms);
  });
}
