// The source of chance. A seed fixes every draw, on every machine.
#pragma once

#include <cstdint>

namespace cd {

/// Tests derive from it to fix single draws.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}
  virtual ~Random() = default;

  /// A uniform integer from `low` to `high` - 1; `low` when that range is empty.
  virtual int Int(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
  }

  /// A uniform float from `low` to `high`, both included.
  virtual float Float(float low, float high) {
    constexpr std::uint64_t kSteps = (1U << 24) - 1;
    const float unit = static_cast<float>(Next() & kSteps) / static_cast<float>(kSteps);
    return unit == 1.0f ? high : low + (high - low) * unit;
  }

 private:
  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace cd
