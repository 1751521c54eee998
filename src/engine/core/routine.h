// Routines: work that is written top to bottom and spread over frames.
//
//   Routine Door::Open() {
//     PlaySound();
//     co_await Seconds(0.5f);
//     co_await Swing();  // An inline call: it goes on here in the very frame in which Swing ends.
//   }
//   Start(Open());
//
// A routine can be stopped at any wait, and its locals are destroyed then. It therefore takes its arguments by value,
// holds scene objects through handles, and leaves what it must give back to a local's destructor (see ScopeExit).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace cd {

class Component;
class Scheduler;

/// What a suspended routine waits for. Made by NextFrame, Seconds, RealSeconds and Until.
struct Wait {
  enum class Kind { Frame, GameTime, RealTime, Condition };

  Kind kind = Kind::Frame;
  double seconds = 0.0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    waiter.promise().fiber->Suspend(waiter, std::move(*this));
  }
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }

/// Follows the time scale, and always lasts at least a frame.
inline Wait Seconds(float seconds) { return {.kind = Wait::Kind::GameTime, .seconds = seconds}; }
inline Wait RealSeconds(float seconds) { return {.kind = Wait::Kind::RealTime, .seconds = seconds}; }

/// Does not wait when `condition` already holds; otherwise tests it once a frame.
inline Wait Until(std::function<bool()> condition) {
  return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

/// One started routine together with the chain of inline calls that it is in. Only the scheduler works on it.
struct Fiber {
  void Suspend(std::coroutine_handle<> waiter, Wait next_wait) {
    leaf = waiter;
    wait = std::move(next_wait);
  }

  Scheduler* scheduler = nullptr;
  Component* host = nullptr;
  std::coroutine_handle<> root;
  std::coroutine_handle<> leaf;
  std::exception_ptr* error = nullptr;
  Wait wait;
  double due = 0.0;
  long frame = 0;  ///< The frame in which it last ran.
  bool running = false;
  bool ended = false;
};

namespace detail {

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
      return finished.promise().caller;
    }
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  Fiber* fiber = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <typename T>
struct Result {
  void return_value(T returned) { value.emplace(std::move(returned)); }
  T Take() { return std::move(*value); }

  std::optional<T> value;
};

template <>
struct Result<void> {
  void return_void() const {}
  void Take() const {}
};

}  // namespace detail

/// A routine that gives back a T. It does nothing until it is started (Component::Start) or awaited.
template <typename T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseBase, detail::Result<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  template <typename Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    frame_.promise().fiber = caller.promise().fiber;
    frame_.promise().caller = caller;
    return frame_;
  }
  T await_resume() {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    return frame_.promise().Take();
  }

 private:
  friend class Scheduler;

  explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<void>;

/// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

  bool running() const { return fiber_ && !fiber_->ended; }

  /// A routine stopped from inside its own call chain runs on to its next wait.
  void Stop() const;

  /// `co_await Start(Child())` goes on in the frame after the child has ended. Unlike an inline call, such a child
  /// runs on its own host and outlives a waiter that is stopped alone.
  Wait operator co_await() const;

 private:
  std::shared_ptr<Fiber> fiber_;
};

/// Runs a function when it goes out of scope, also when the routine that holds it is stopped.
class [[nodiscard]] ScopeExit {
 public:
  ScopeExit() = default;
  explicit ScopeExit(std::function<void()> action) : action_(std::move(action)) {}
  ScopeExit(ScopeExit&& other) noexcept : action_(std::exchange(other.action_, nullptr)) {}
  ScopeExit& operator=(ScopeExit&& other) noexcept {
    Run();
    action_ = std::exchange(other.action_, nullptr);
    return *this;
  }
  ~ScopeExit() { Run(); }

  /// Runs the function now instead.
  void Run() {
    if (action_) std::exchange(action_, nullptr)();
  }
  void Dismiss() { action_ = nullptr; }

 private:
  std::function<void()> action_;
};

}  // namespace cd
