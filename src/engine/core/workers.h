// A few threads that take slow work off the frames, such as decoding a picture or checking a downloaded bundle.
//
//   Job<Levels> decoding = workers.Run([bytes] { return Decode(*bytes); });
//   ...
//   Levels levels = decoding.Take();  // made here if no worker has begun it yet
//
// A job that nobody wants any more costs its owner nothing: dropping one that waits in the queue means it never runs,
// and one that is running finishes on its worker, which frees what it made. So a job owns all that it reads.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace cd {

template <typename T>
class Job;

/// What a job's worker and its owner share, whatever the job makes.
class Work {
 public:
  virtual ~Work() = default;

 protected:
  enum class Stage { Queued, Running, Done, Dropped };

  /// Whether this thread may run the work: only one thread ever does, and a dropped one is never run.
  bool Claim() { return Move(Stage::Queued, Stage::Running); }
  bool Move(Stage from, Stage to) { return stage_.compare_exchange_strong(from, to, std::memory_order_acq_rel); }
  /// Does the claimed work, and wakes whoever waits for it.
  void RunClaimed();
  void WaitWhileRunning() const;
  bool done() const { return stage_.load(std::memory_order_acquire) == Stage::Done; }
  /// Frees what the work holds; from the thread that has claimed or dropped it.
  virtual void Forget() = 0;

 private:
  friend class Workers;

  virtual void Do() = 0;

  std::atomic<Stage> stage_{Stage::Queued};
};

class Workers {
 public:
  /// One thread for each core beyond the two that the frames and the sound keep busy: at least one, at most four.
  static int DefaultCount();

  explicit Workers(int count = DefaultCount()) : count_(count) {}
  /// Drops the work still queued and waits for the running work to finish.
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  /// Queues `make`, which runs on a worker unless its job is taken or dropped first. Threads are started as the work
  /// needs them, up to the count.
  template <typename Make>
  Job<std::invoke_result_t<Make&>> Run(Make make);

  /// The threads started so far, never more than the count.
  int started() const;
  /// Whether any work waits in the queue or runs on a worker. For runs on a simulated clock, which let no time pass
  /// while it does.
  bool busy() const;

 private:
  void Queue(std::shared_ptr<Work> work);
  void Serve(const std::stop_token& stop);

  const int count_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::shared_ptr<Work>> queue_;
  int idle_ = 0;
  int running_ = 0;
  std::vector<std::jthread> threads_;  // Last, so that they are joined before the rest goes.
};

/// The owner's side of one piece of work. It drops the work when it is destroyed or given another.
template <typename T>
class Job {
 public:
  Job() = default;
  Job(Job&&) noexcept = default;
  Job& operator=(Job&& other) noexcept {
    Drop();
    state_ = std::move(other.state_);
    return *this;
  }
  ~Job() { Drop(); }

  bool valid() const { return state_ != nullptr; }
  /// Whether a worker has finished it, so that taking it waits for nothing.
  bool ready() const { return state_ && state_->finished(); }

  /// The result, or the exception that making it threw. It is made here when no worker has begun it, and waited for
  /// when one has. Leaves the job empty.
  T Take() {
    std::shared_ptr<State> state = std::move(state_);
    return state->Take();
  }

  /// Gives the work up without waiting for it.
  void Drop() {
    if (state_) state_->Drop();
    state_ = nullptr;
  }

 private:
  friend class Workers;

  class State final : public Work {
   public:
    explicit State(std::function<T()> make) : make_(std::move(make)) {}

    bool finished() const { return done(); }

    T Take() {
      if (Claim()) RunClaimed();
      WaitWhileRunning();
      if (failure_) std::rethrow_exception(failure_);
      return std::move(*value_);
    }

    void Drop() {
      if (Move(Stage::Queued, Stage::Dropped)) Forget();
    }

   private:
    void Do() override {
      try {
        value_.emplace(make_());
      } catch (...) {
        failure_ = std::current_exception();
      }
    }
    void Forget() override { make_ = nullptr; }

    std::function<T()> make_;
    std::optional<T> value_;
    std::exception_ptr failure_;
  };

  explicit Job(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

template <typename Make>
Job<std::invoke_result_t<Make&>> Workers::Run(Make make) {
  using Made = std::invoke_result_t<Make&>;
  auto state = std::make_shared<typename Job<Made>::State>(std::move(make));
  Queue(state);
  return Job<Made>(std::move(state));
}

}  // namespace cd
