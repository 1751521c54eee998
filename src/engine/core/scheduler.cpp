/*
 * Keeps started routines as shared Fibers in order of starting and runs them from wait to wait.
 * Start runs a routine at once up to its first wait; from then on Step resumes it whenever IsDue
 * allows. Ended fibers stay listed until the end of Step, so indexes hold while routines start or
 * stop one another.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"

namespace cd {
namespace {

void DestroyFrames(Fiber& fiber) {
  fiber.wait = {};
  // The root's frame owns the tasks that it awaits, so destroying it unwinds the whole chain of
  // inline calls.
  std::exchange(fiber.root, nullptr).destroy();
}

}  // namespace

void RoutineHandle::Stop() const {
  if (running()) fiber_->scheduler->Stop(*fiber_);
}

Wait RoutineHandle::operator co_await() const {
  if (!fiber_) return NextFrame();
  // Stop stamps the frame of the end: a child that ends in frame 7 lets its waiter go on in frame
  // 8.
  return Until([child = fiber_] { return child->ended && child->frame < child->scheduler->frame(); });
}

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
  auto fiber = std::make_shared<Fiber>();
  auto& promise = routine.frame_.promise();
  promise.fiber = fiber.get();
  fiber->scheduler = this;
  fiber->host = &host;
  fiber->error = &promise.error;
  // Takes the frame from the Task, whose destructor would otherwise destroy it.
  fiber->root = fiber->leaf = std::exchange(routine.frame_, nullptr);
  fibers_.push_back(fiber);
  ++host.routine_count_;
  Resume(*fiber);
  return RoutineHandle(std::move(fiber));
}

void Scheduler::Stop(Fiber& fiber) {
  if (fiber.ended) return;
  fiber.ended = true;
  fiber.frame = time_.frame();
  --fiber.host->routine_count_;
  // A running coroutine must not be destroyed; Resume does it once control is back.
  if (!fiber.running) DestroyFrames(fiber);
}

void Scheduler::StopAll(const Component& host) {
  // A destructor of a stopped routine may start another; that one comes after the stop and lives.
  for (std::size_t i = 0, count = fibers_.size(); i < count; ++i) {
    if (fibers_[i]->host == &host) Stop(*fibers_[i]);
  }
}

void Scheduler::CallAfter(Component& host, float seconds, std::function<void()> call) {
  timed_calls_.push_back({host, time_.now() + seconds, std::move(call)});
}

void Scheduler::Step() {
  MakeTimedCalls();
  for (std::size_t i = 0, count = fibers_.size(); i < count; ++i) {
    Fiber& fiber = *fibers_[i];
    if (IsDue(fiber)) Resume(fiber);
  }
  std::erase_if(fibers_, [](const auto& fiber) { return fiber->ended; });
}

void Scheduler::MakeTimedCalls() {
  std::vector<TimedCall> due;
  std::erase_if(timed_calls_, [&](TimedCall& timed) {
    if (timed.host && timed.due > time_.now() + kTimeTolerance) return false;
    // Moved out before any call is made, since a call may add timed calls. Those whose host is
    // gone leave the list too, uncalled.
    due.push_back(std::move(timed));
    return true;
  });
  for (const TimedCall& timed : due) {
    if (timed.host) timed.call();
  }
}

bool Scheduler::IsDue(const Fiber& fiber) const {
  if (fiber.ended || fiber.frame == time_.frame()) return false;
  switch (fiber.wait.kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::GameTime: return time_.now() + kTimeTolerance >= fiber.due;
    case Wait::Kind::RealTime: return time_.real() + kTimeTolerance >= fiber.due;
    case Wait::Kind::Condition: return fiber.wait.condition();
  }
  std::unreachable();
}

void Scheduler::Resume(Fiber& fiber) {
  fiber.frame = time_.frame();
  fiber.running = true;
  fiber.leaf.resume();
  // Still marked as running, so Stop leaves the frames, and the error in the root's promise, to
  // the code below.
  if (fiber.root.done()) Stop(fiber);
  fiber.running = false;

  if (fiber.ended) {
    const std::exception_ptr error = *fiber.error;
    DestroyFrames(fiber);
    if (error) std::rethrow_exception(error);
  } else {
    // Counted from the suspension: Seconds(0.5f) at 2.0 is due at 2.5.
    fiber.due = fiber.wait.seconds + (fiber.wait.kind == Wait::Kind::RealTime ? time_.real() : time_.now());
  }
}

}  // namespace cd
