// Steps the routines and the timed calls. Game code reaches it through Component.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace cd {

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}

  RoutineHandle Start(Component& host, Routine routine);
  void Stop(Fiber& fiber);
  void StopAll(const Component& host);
  void CallAfter(Component& host, float seconds, std::function<void()> call);

  /// Makes the timed calls that are due, then resumes the routines whose wait is over, each in order of starting.
  void Step();

  long frame() const { return time_.frame(); }

 private:
  struct TimedCall {
    Handle<Component> host;
    double due;
    std::function<void()> call;
  };

  void MakeTimedCalls();
  bool IsDue(const Fiber& fiber) const;
  void Resume(Fiber& fiber);

  const Time& time_;
  std::vector<std::shared_ptr<Fiber>> fibers_;
  std::vector<TimedCall> timed_calls_;
};

}  // namespace cd
