// The frame's touches and key presses, in design pixels with y upward. The mouse is one finger while its button is
// down, and does not exist otherwise.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>

#include "engine/core/math.h"

namespace cd {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int finger_id = 0;
  Vec2 position{};
  Vec2 delta{};  ///< Since the last frame.
  TouchPhase phase = TouchPhase::Began;

  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

class Input {
 public:
  /// A touch is still listed in the frame in which it ends. A spent one is not listed at all.
  std::span<const Touch> touches() const { return {live() ? &*touch_ : nullptr, live() ? 1U : 0U}; }

  /// The same finger seen as the primary button: went down, is down, went up in this frame, and where it last was.
  bool pointer_pressed() const { return live() && touch_->phase == TouchPhase::Began; }
  bool pointer_held() const { return live() && !touch_->lifted(); }
  Vec2 pointer_position() const { return last_position_; }

  /// Hides the present touch from everyone, from now until the finger lifts: something has taken it.
  void Spend() { spent_ = touch_.has_value(); }

  /// Whether the key of that lower-case letter went down in this frame.
  bool KeyPressed(char key) const { return keys_.contains(key); }

  // What the window, or a test, reports between frames.
  void Press(Vec2 position) { pending_.push_back({TouchPhase::Began, position}); }
  void Move(Vec2 position) { pending_.push_back({TouchPhase::Moved, position}); }
  void Release(Vec2 position) { pending_.push_back({TouchPhase::Ended, position}); }
  void Cancel() { pending_.push_back({TouchPhase::Canceled, last_position_}); }
  void PressKey(char key) { pending_keys_.push_back(key); }

  /// Takes in what was reported. A press and its release get a frame each, however close together they came.
  void BeginFrame();

 private:
  struct Report {
    TouchPhase phase;
    Vec2 position;
  };

  bool live() const { return touch_ && !spent_; }

  std::deque<Report> pending_;
  std::optional<Touch> touch_;
  bool spent_ = false;
  Vec2 last_position_{};
  std::string pending_keys_;
  std::string keys_;
};

}  // namespace cd
