#include "engine/core/workers.h"

#include <algorithm>

namespace cd {
namespace {

/// The frames and the sound each keep a core busy.
constexpr int kCoresTaken = 2;
/// More would decode a screenful of pictures no sooner than the frame that shows them needs them.
constexpr int kMostWorkers = 4;

}  // namespace

void Work::RunClaimed() {
  Do();
  stage_.store(Stage::Done, std::memory_order_release);
  stage_.notify_all();
  // The work's own captures go only now: one of them may count it as under way, and must not stop doing so before
  // the result can be had.
  Forget();
}

void Work::WaitWhileRunning() const {
  for (Stage stage = stage_.load(std::memory_order_acquire); stage == Stage::Running;
       stage = stage_.load(std::memory_order_acquire)) {
    stage_.wait(stage, std::memory_order_acquire);
  }
}

int Workers::DefaultCount() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - kCoresTaken, 1, kMostWorkers);
}

Workers::~Workers() {
  for (std::jthread& thread : threads_) thread.request_stop();
  threads_.clear();
}

int Workers::started() const {
  const std::scoped_lock lock(mutex_);
  return static_cast<int>(threads_.size());
}

bool Workers::busy() const {
  const std::scoped_lock lock(mutex_);
  return !queue_.empty() || running_ > 0;
}

void Workers::Queue(std::shared_ptr<Work> work) {
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(work));
    if (std::ssize(queue_) > idle_ && std::ssize(threads_) < count_) {
      threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
  }
  wake_.notify_one();
}

void Workers::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    wake_.wait(lock, stop, [this] { return !queue_.empty(); });
    --idle_;
    if (stop.stop_requested()) return;
    std::shared_ptr<Work> work = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    lock.unlock();
    if (work->Claim()) work->RunClaimed();
    // What nobody took any more is freed here, off the frames.
    work = nullptr;
    lock.lock();
    --running_;
  }
}

}  // namespace cd
