#include "engine/core/workers.h"

#include <latch>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/gate.h"

namespace cd::test {
namespace {

/// Notes the thread that frees it.
struct FreedOn {
  explicit FreedOn(std::vector<std::thread::id>& log, std::mutex& mutex) : log_(log), mutex_(mutex) {}
  FreedOn(const FreedOn&) = delete;
  FreedOn& operator=(const FreedOn&) = delete;
  ~FreedOn() {
    const std::scoped_lock lock(mutex_);
    log_.push_back(std::this_thread::get_id());
  }

  std::vector<std::thread::id>& log_;
  std::mutex& mutex_;
};

TEST(Workers, GiveBackEachResultOrExceptionFromNoMoreThreadsThanTheirCount) {
  Workers workers(2);
  std::vector<Job<int>> jobs;
  for (int value = 0; value < 20; ++value) jobs.push_back(workers.Run([value] { return value * value; }));
  Job<int> failing = workers.Run([]() -> int { throw std::runtime_error("damaged"); });
  int sum = 0;
  for (Job<int>& job : jobs) sum += job.Take();
  EXPECT_EQ(sum, 2470);
  EXPECT_FALSE(jobs.front().valid());
  EXPECT_THROW(failing.Take(), std::runtime_error);
  EXPECT_LE(workers.started(), 2);
}

// Work dropped in the middle: what waited never runs, what ran ends on its worker and is freed there, and dropping
// either waits for nothing (or the gate, opening by itself, would tell).
TEST(Workers, DroppedWorkWaitsForNothingNeverRunsIfQueuedAndEndsOnItsWorkerIfBegun) {
  constexpr int kWorkers = 2;
  Gate gate;
  std::latch begun(kWorkers);
  std::atomic<int> runs = 0;
  std::mutex mutex;
  std::vector<std::thread::id> freed_on;
  {
    Workers workers(kWorkers);
    std::vector<Job<std::unique_ptr<FreedOn>>> jobs;
    for (int job = 0; job < 8; ++job) {
      jobs.push_back(workers.Run([&] {
        ++runs;
        begun.count_down();
        gate.Wait();
        return std::make_unique<FreedOn>(freed_on, mutex);
      }));
    }
    begun.wait();
    jobs.clear();
    EXPECT_FALSE(gate.opened());
    gate.Open();
  }
  EXPECT_FALSE(gate.opened_by_itself());
  EXPECT_EQ(runs, kWorkers);
  ASSERT_EQ(freed_on.size(), std::size_t{kWorkers});
  for (const std::thread::id thread : freed_on) EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(Workers, TakingWorkThatNoWorkerHasBegunDoesItOnTheSpot) {
  Gate gate;
  std::latch begun(1);
  Workers workers(1);
  Job<int> busy = workers.Run([&] {
    begun.count_down();
    gate.Wait();
    return 0;
  });
  begun.wait();
  Job<std::thread::id> queued = workers.Run([] { return std::this_thread::get_id(); });
  EXPECT_FALSE(queued.ready());
  EXPECT_EQ(queued.Take(), std::this_thread::get_id());
  EXPECT_FALSE(busy.ready());
  gate.Open();
  EXPECT_EQ(busy.Take(), 0);
  EXPECT_FALSE(gate.opened_by_itself());
}

// Busy from the moment work is queued until its worker has finished it, also when nobody waits for it any more.
TEST(Workers, AreBusyUntilTheWorkQueuedOrBegunHasEnded) {
  Gate gate;
  std::latch begun(1);
  Workers workers(1);
  EXPECT_FALSE(workers.busy());
  Job<int> held = workers.Run([&] {
    begun.count_down();
    gate.Wait();
    return 0;
  });
  begun.wait();
  held.Drop();
  EXPECT_TRUE(workers.busy());
  gate.Open();
  while (workers.busy()) std::this_thread::yield();
  EXPECT_FALSE(gate.opened_by_itself());
}

}  // namespace
}  // namespace cd::test
