// The frame's view of time: scaled game time, real time and the wall clock.
#pragma once

#include <algorithm>

#include "engine/core/clock.h"

namespace cd {

/// Three frames of 1/30 s must satisfy a wait of 0.1f, which is a hair longer.
inline constexpr double kTimeTolerance = 1e-6;

class Time {
 public:
  explicit Time(const Clock& clock) : clock_(clock), start_(clock.Elapsed()) {}

  /// Scaled seconds from the start to the beginning of this frame.
  double now() const { return now_; }
  /// Scaled seconds since the last frame.
  float delta() const { return delta_; }
  float unscaled_delta() const { return unscaled_delta_; }
  /// Real seconds since the start. It advances within a frame.
  double real() const { return clock_.Elapsed() - start_; }
  /// What `real` was when this frame began.
  double real_frame_start() const { return frame_began_; }
  DateTime LocalNow() const { return clock_.LocalNow(); }
  long frame() const { return frame_; }

  void BeginFrame() {
    const double began = real();
    const double passed = std::min(began - frame_began_, kLongestFrame);
    frame_began_ = began;
    unscaled_delta_ = static_cast<float>(passed);
    delta_ = unscaled_delta_ * scale;
    now_ += passed * scale;
    ++frame_;
  }

  /// How fast game time runs. It outlasts a scene.
  float scale = 1.0f;
  int target_frame_rate = 30;

 private:
  // After a stall or a pause the game goes on where it was instead of leaping ahead.
  static constexpr double kLongestFrame = 1.0 / 3.0;

  const Clock& clock_;
  double start_;
  double frame_began_ = 0.0;
  double now_ = 0.0;
  float delta_ = 0.0f;
  float unscaled_delta_ = 0.0f;
  long frame_ = 0;
};

}  // namespace cd
