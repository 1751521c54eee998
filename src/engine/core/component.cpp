/*
 * Passes a component's requests to its node and the engine's scheduler, and tracks in `live_`
 * whether it is enabled on an active node.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"

namespace cd {

Engine& Component::engine() const { return node_->engine(); }

const std::shared_ptr<Lifetime>& Component::lifetime() const { return node_->lifetime(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

RoutineHandle Component::Start(Routine routine) {
  if (!node_->active_in_hierarchy()) return {};
  return engine().scheduler_.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (routine_count_ > 0) engine().scheduler_.StopAll(*this);
}

void Component::After(float seconds, std::function<void()> call) {
  engine().scheduler_.CallAfter(*this, seconds, std::move(call));
}

void Component::Refresh() {
  // Comes before the early return, since a disabled component may still have routines to stop when
  // its node is hidden.
  if (!node_->active_in_hierarchy()) StopAllRoutines();
  const bool live = enabled_ && node_->active_in_hierarchy();
  if (live == live_) return;
  // Set before the callbacks, so that a `SetEnabled` inside them compares with the new state.
  live_ = live;
  if (!live) {
    OnDisabled();
    return;
  }
  if ((needs_start_ || needs_updates_) && !std::exchange(listed_, true)) engine().ticking_.emplace_back(this);
  OnEnabled();
}

}  // namespace cd
