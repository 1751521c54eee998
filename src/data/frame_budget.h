// The slice of real time after which a long builder gives the frame back:
//
//   data.SetCheckFrame();
//   for (const Row& row : rows) {
//     Build(row);
//     if (data.CheckFrame()) co_await NextFrame();
//   }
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

 private:
  static constexpr float kFirstSlice = 0.05f;
  static constexpr float kLaterSlice = 0.08f;

  float Now() const { return static_cast<float>(time_.real()); }

  const Time& time_;
  float next_time_ = 0.0f;
};

}  // namespace cd
