/*
 * Drives the app in real time, one frame after another, and looks at conditions between frames.
 * The app advances only inside Frame, which the waits and taps call, so nothing moves while the
 * caller does other work. Launch has to come before whatever reaches the engine, since app_ is
 * null until then.
 */
#include "bench/live_game.h"

#include <stdexcept>
#include <thread>

#include <GLES3/gl3.h>

#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/finder.h"
#include "engine/ui/pointer.h"
#include "tests/support/driver.h"

namespace cd {

using std::chrono::steady_clock;

namespace {

// A control counts as resting when two looks, one frame apart, find it less than this far from
// where it was.
constexpr float kRestingDrift = 2.0f;

}  // namespace

LiveGame::LiveGame(Window& window, std::filesystem::path data_dir, int server_port)
    : window_(window), data_dir_(std::move(data_dir)), server_port_(server_port) {}

LiveGame::~LiveGame() {
  if (app_) engine().Quit();
}

void LiveGame::Launch() {
  if (app_) engine().Quit();
  // Assigning the new app directly would construct it while the old one still existed on the same
  // folder and device.
  app_.reset();
  app_ = std::make_unique<App>(Settings::ForLocalServer(data_dir_, server_port_), device_, clock_, random_);
  next_frame_ = steady_clock::now();
  WaitForScene(kTitleScene);
}

void LiveGame::Frame() {
  const auto start = steady_clock::now();
  app_->Step();
  const auto stepped = steady_clock::now();
  engine().Get<Renderer>().Draw(window_);
  // Blocks until the drawing is carried out, so that the measured time covers rendering and not
  // just the issuing of commands.
  glFinish();
  const auto end = steady_clock::now();
  // A scene is told by its root: two visits of the same scene are two scenes.
  if (const Node* scene = &engine().scene(); scene != std::exchange(frame_scene_, scene)) frames_in_scene_ = 0;
  // The scene is read after the step, so a frame whose step changes the scene counts as the new
  // scene's first.
  ++frames_in_scene_;
  const auto ms = [](steady_clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); };
  if (ms(end - start) > worst_frame_.ms) {
    worst_frame_ = {ms(end - start), ms(stepped - start), engine().scene().name, frames_in_scene_};
  }
  // A late frame is not made up for with hurried ones, as in the main loop.
  const steady_clock::duration period =
      steady_clock::duration(std::chrono::seconds(1)) / engine().time().target_frame_rate;
  // With a 20 ms period and a frame due at 100, ending at 112 sleeps until 120; ending at 135
  // makes 135 the new base, and the next is due at 155.
  next_frame_ = std::max(next_frame_ + period, end);
  std::this_thread::sleep_until(next_frame_);
}

void LiveGame::Wait(double seconds) {
  for (const auto until = steady_clock::now() + std::chrono::duration<double>(seconds); steady_clock::now() < until;) {
    Frame();
  }
}

// The condition is tested before the first frame, so one that already holds returns at once
// without running any.
double LiveGame::WaitUntil(const std::function<bool()>& condition, std::string_view what, double limit) {
  const auto start = steady_clock::now();
  const auto until = start + std::chrono::duration<double>(limit);
  while (!condition()) {
    if (steady_clock::now() > until) {
      throw std::runtime_error(fmt::format("Waited in vain for {} in the scene {}, which shows: {}", what,
                                           engine().scene().name, Join(test::ShownTextsOf(engine()), " | ")));
    }
    Frame();
  }
  return std::chrono::duration<double>(steady_clock::now() - start).count();
}

bool LiveGame::Sees(std::string_view name_or_text) const { return !FindWidgets(engine(), name_or_text).empty(); }

bool LiveGame::CanTap(std::string_view name_or_text, int index) const {
  return test::LocateControl(engine(), name_or_text, index).has_value();
}

Vec2 LiveGame::PointOf(std::string_view name_or_text, int index) {
  // A control that is still sliding in would be gone from under the finger.
  std::optional<Vec2> point;
  // The first look has nothing to compare with, so at least one frame passes; a control that
  // vanishes must be found twice again.
  const auto at_rest = [&] {
    const std::optional<Vec2> before = std::exchange(point, test::LocateControl(engine(), name_or_text, index));
    return before && point && glm::distance(*point, *before) < kRestingDrift;
  };
  WaitUntil(at_rest, fmt::format("a control \"{}\" that can be touched", name_or_text));
  return *point;
}

void LiveGame::Tap(std::string_view name_or_text, int index) { TapAt(PointOf(name_or_text, index)); }

void LiveGame::AwaitTouch() {
  WaitUntil([this] { return engine().Get<PointerEvents>().taking(); }, "a touch to be heard");
}

void LiveGame::TapAt(Vec2 point) {
  AwaitTouch();
  engine().input().Press(point);
  Frame();
  engine().input().Release(point);
  Frame();
}

// Runs no frame of its own after the release, so the frame that handles it is part of the measured
// time.
double LiveGame::TimeTap(Vec2 point, const std::function<bool()>& condition, std::string_view what) {
  AwaitTouch();
  engine().input().Press(point);
  Frame();
  engine().input().Release(point);
  return WaitUntil(condition, what);
}

bool LiveGame::Settled(std::string_view control) const {
  const Data& data = this->data();
  return !data.connecting && data.animating == 0 && !app_->services().dialogs.loading() && CanTap(control);
}

}  // namespace cd
