// The real game on the real clock, drawn every frame and paced as the main loop paces it, against the real local
// server: what a player waits for. Touches go through the real hit test, as the journeys' do.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "tests/support/fake_device.h"

namespace cd {

class Window;

class LiveGame {
 public:
  static constexpr double kPatience = 60.0;

  LiveGame(Window& window, std::filesystem::path data_dir, int server_port);
  ~LiveGame();

  /// Starts the app anew on the same folder, as a restart does, and waits for the title.
  void Launch();
  App& app() const { return *app_; }
  Data& data() const { return app_->services().data; }
  Engine& engine() const { return app_->engine(); }

  /// One frame: a step and its picture, then a sleep until the next is due.
  void Frame();
  void Wait(double seconds);
  /// Real seconds until `condition` holds after a frame. Throws after `limit`.
  double WaitUntil(const std::function<bool()>& condition, std::string_view what, double limit = kPatience);
  void WaitForScene(std::string_view name) {
    WaitUntil([&] { return engine().scene().name == name; }, name);
  }

  /// Whether a shown widget has that name, or reads so.
  bool Sees(std::string_view name_or_text) const;
  bool CanTap(std::string_view name_or_text, int index = 0) const;
  /// Waits until the control can be touched and is at rest, and says where.
  Vec2 PointOf(std::string_view name_or_text, int index = 0);
  void Tap(std::string_view name_or_text, int index = 0);
  void TapAt(Vec2 point);
  /// Taps, and gives the real seconds from letting go to `condition`.
  double TimeTap(Vec2 point, const std::function<bool()>& condition, std::string_view what);
  /// Whether nothing is loading, sent or moving, and that control of the screen can be touched.
  bool Settled(std::string_view control) const;

  /// A frame's work, in milliseconds, and where it fell.
  struct FrameRecord {
    double ms = 0.0;
    double step_ms = 0.0;  ///< The rest is drawing.
    std::string scene;
    int in_scene = 0;  ///< 1 for the scene's first frame.
  };
  /// The longest frame since the last call.
  FrameRecord TakeWorstFrame() { return std::exchange(worst_frame_, {}); }

 private:
  /// Lets pass, as a player does, the moment after a tap that closed something, in which a touch would be spent.
  void AwaitTouch();

  Window& window_;
  std::filesystem::path data_dir_;
  int server_port_;
  test::FakeDevice device_;
  SystemClock clock_;
  Random random_{1};
  std::unique_ptr<App> app_;
  std::chrono::steady_clock::time_point next_frame_;
  FrameRecord worst_frame_;
  const Node* frame_scene_ = nullptr;
  int frames_in_scene_ = 0;
};

}  // namespace cd
