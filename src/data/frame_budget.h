// The slice of real time after which a long builder gives the frame back:
//
//   data.SetCheckFrame();
//   for (const Row& row : rows) {
//     Build(row);
//     if (data.CheckFrame() || data.FrameFull()) co_await NextFrame();
//   }
//
// A slice is longer than a frame, so a builder also gives back a frame that has had its share of the work: the slice
// then runs on in the next frames, and no frame passes 50 ms once it is drawn.
#pragma once

#include "engine/core/time.h"

namespace cd {

class FrameBudget {
 public:
  explicit FrameBudget(const Time& time) : time_(time) {}

  void SetCheckFrame() { next_time_ = Now() + kFirstSlice; }

  /// True when the slice is spent; the next one begins then.
  bool CheckFrame() {
    const float now = Now();
    if (now < next_time_) return false;
    next_time_ = now + kLaterSlice;
    return true;
  }

  /// True when the frame in progress has run so long that more work, with the drawing still to come, would make it
  /// late. The slice is not spent by it.
  bool FrameFull() const { return time_.real() - time_.real_frame_start() >= kFrameShare; }

 private:
  static constexpr float kFirstSlice = 0.05f;
  static constexpr float kLaterSlice = 0.08f;
  /// Of a frame's real time, what builders may take: drawing a busy screen on a software renderer, with the pictures
  /// that it shows for the first time, takes up to twice as long.
  static constexpr double kFrameShare = 0.012;

  float Now() const { return static_cast<float>(time_.real()); }

  const Time& time_;
  float next_time_ = 0.0f;
};

}  // namespace cd
