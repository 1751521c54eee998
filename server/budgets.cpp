/*
 * Limits how often each caller may act, with one token bucket per caller. A list holds the buckets
 * by recency and a map finds them by caller. Take brings the caller's bucket to the front, fills
 * it for the time passed, then takes one if it can.
 */
#include "server/budgets.h"

#include <algorithm>

namespace cd::server {
namespace {

/// A caller on this machine may send from any address of the loopback network, so all of them are one caller.
constexpr std::string_view kLoopbackNetwork = "127.";

std::string_view CallerOf(std::string_view address) {
  return address.starts_with(kLoopbackNetwork) ? kLoopbackNetwork : address;
}

}  // namespace

CallerBudgets::CallerBudgets(Rate rate, std::size_t callers) : rate_(rate), most_(std::max<std::size_t>(callers, 1)) {}

bool CallerBudgets::Take(std::string_view address, SteadyTime now) {
  const std::string_view caller = CallerOf(address);
  auto found = by_caller_.find(caller);
  if (found == by_caller_.end()) {
    if (buckets_.size() == most_) {
      // The map's key is a view into the bucket's own string, so the entry must go before the
      // bucket does.
      by_caller_.erase(buckets_.back().caller);
      buckets_.pop_back();
    }
    buckets_.push_front({.caller = std::string(caller), .left = rate_.burst, .filled = now});
    found = by_caller_.emplace(buckets_.front().caller, buckets_.begin()).first;
  } else {
    buckets_.splice(buckets_.begin(), buckets_, found->second);
  }
  Bucket& bucket = *found->second;
  const double seconds = std::chrono::duration<double>(now - bucket.filled).count();
  // At 10 a second, 0.35 seconds add 3.5 to an empty bucket, enough for three requests.
  bucket.left = std::min(rate_.burst, bucket.left + std::max(seconds, 0.0) * rate_.per_second);
  bucket.filled = std::max(bucket.filled, now);
  if (bucket.left < 1) return false;
  bucket.left -= 1;
  return true;
}

}  // namespace cd::server
