// Holds the work of other threads until a test lets it through, so that a test can stop or drop it in the middle.
// A gate left shut opens by itself after a while and says so: a test that waits where it must not then fails instead
// of hanging.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace cd::test {

class Gate {
 public:
  static constexpr std::chrono::seconds kPatience{10};

  Gate() = default;
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;
  ~Gate() { Open(); }

  void Open() {
    const std::scoped_lock lock(mutex_);
    opened_ = true;
    changed_.notify_all();
  }

  /// From another thread: waits until the gate is opened, or opens it after `kPatience`.
  void Wait() {
    std::unique_lock lock(mutex_);
    if (changed_.wait_for(lock, kPatience, [this] { return opened_; })) return;
    opened_ = opened_by_itself_ = true;
    changed_.notify_all();
  }

  bool opened() const {
    const std::scoped_lock lock(mutex_);
    return opened_;
  }
  bool opened_by_itself() const {
    const std::scoped_lock lock(mutex_);
    return opened_by_itself_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool opened_ = false;
  bool opened_by_itself_ = false;
};

}  // namespace cd::test
