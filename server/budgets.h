// How often one caller may do what costs the server or its players: a burst, then a steady rate. Each caller, known
// by its address, has a bucket of its own, filled by a clock that no change of the date moves. Every address of the
// loopback network is this machine, whichever of them a caller sends from, and so one caller.
#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace cd::server {

using SteadyTime = std::chrono::steady_clock::time_point;

struct Rate {
  /// As many at once, from a full bucket.
  double burst = 0;
  /// And then so many a second.
  double per_second = 0;
};

/// What refuses a request that names an account that it cannot prove: a guess is such a request, so this is how fast
/// one caller may guess.
inline constexpr Rate kRefusalRate{.burst = 50, .per_second = 10};

class CallerBudgets {
 public:
  /// So many callers are remembered at most; a guesser's table cannot outgrow it.
  static constexpr std::size_t kCallers = 4096;

  explicit CallerBudgets(Rate rate, std::size_t callers = kCallers);

  /// Takes one from the bucket of the caller at that address; false, and nothing taken, when it is empty. Past the
  /// number of callers, the one heard from least recently is forgotten, as its bucket would have been full again before
  /// long.
  bool Take(std::string_view address, SteadyTime now);
  std::size_t callers() const { return buckets_.size(); }

 private:
  struct Bucket {
    std::string caller;
    double left = 0;
    SteadyTime filled;
  };

  Rate rate_;
  std::size_t most_;
  /// Heard from most recently first.
  std::list<Bucket> buckets_;
  std::unordered_map<std::string_view, std::list<Bucket>::iterator> by_caller_;
};

}  // namespace cd::server
