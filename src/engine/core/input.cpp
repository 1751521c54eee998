/*
 * Turns the queue of reports into one touch state per frame. Moves are merged, while a press or a
 * lift ends the frame's intake and leaves later reports queued.
 */
#include "engine/core/input.h"

#include <utility>

namespace cd {

void Input::BeginFrame() {
  keys_ = std::exchange(pending_keys_, {});
  if (touch_ && touch_->lifted()) {
    touch_.reset();
    spent_ = false;
  }
  if (touch_) *touch_ = {.position = touch_->position, .phase = TouchPhase::Stationary};

  while (!pending_.empty()) {
    const Report report = pending_.front();
    const bool begins = report.phase == TouchPhase::Began;
    // A quick drag must be seen to move before it is seen to end.
    if (touch_ && touch_->phase == TouchPhase::Moved && report.phase != TouchPhase::Moved) break;
    pending_.pop_front();
    // Drops a press while a finger is down, and a move or lift while none is.
    if (begins == touch_.has_value()) continue;
    if (report.phase == TouchPhase::Moved && report.position == touch_->position) continue;

    // Moves add up: going from 10 to 13 to 18 in one frame gives a delta of 8.
    const Vec2 delta = begins ? Vec2() : touch_->delta + report.position - touch_->position;
    touch_ = Touch{.position = report.position, .delta = delta, .phase = report.phase};
    last_position_ = report.position;
    if (report.phase != TouchPhase::Moved) break;
  }
}

}  // namespace cd
