// The dungeon's draws and its damage arithmetic, which is single precision and rounded at every step.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace cd::dungeon {

/// Half the width of the spread of damage and healing.
inline constexpr float damage_rand = 0.05f;

inline bool OneIn(Random& random, int n) { return random.Int(0, n) == 0; }

/// The usual probability test: 1 always passes, 0 never.
inline bool Chance(Random& random, float probability) { return probability >= random.Float(0.01f, 1.0f); }

/// One element of a list that is not empty.
template <typename List>
auto Pick(Random& random, const List& list) {
  return list[static_cast<std::size_t>(random.Int(0, static_cast<int>(std::size(list))))];
}

/// A factor from 0.95 to 1.05.
inline float Spread(Random& random) { return random.Float(1.0f - damage_rand, 1.0f + damage_rand); }

/// The product, rounded half to even.
inline std::int64_t Times(std::int64_t value, float factor) {
  return RoundHalfEven(static_cast<float>(value) * factor);
}

/// The product, cut toward zero.
inline std::int64_t TimesTruncated(std::int64_t value, float factor) {
  return static_cast<std::int64_t>(static_cast<float>(value) * factor);
}

}  // namespace cd::dungeon
