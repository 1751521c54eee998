// The keyframes of a model's animation states.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace cd {

struct Curve {
  /// Before the first key and after the last the value stands still.
  Vec4 Sample(float time, bool is_rotation = false) const;

  /// Ascending, and as many as the values.
  std::vector<float> times;
  std::vector<Vec4> values;
  bool stepped = false;
};

/// Rotations are kept as (x, y, z, w) and take the short way round.
Vec4 MixValues(Vec4 from, Vec4 to, float share, bool is_rotation);

/// One property of one node that some state drives.
struct AnimationTarget {
  enum class Property { Position, Rotation, Scale, Weight };

  bool operator==(const AnimationTarget&) const = default;

  /// Among the model's nodes.
  std::size_t node;
  Property property;
  int shape = 0;
  /// The value in the states that do not drive it.
  Vec4 rest{0.0f};
};

struct AnimationState {
  std::string name;
  float duration = 0.0f;
  bool loop = false;
  /// The state that follows; with none the last pose is held.
  std::optional<std::size_t> next;
  /// By target; one that is empty or missing leaves it at rest.
  std::vector<Curve> curves;
};

struct AnimationSet {
  std::optional<std::size_t> Find(std::string_view name) const;
  Vec4 Sample(std::size_t state, std::size_t target, double time) const;

  std::vector<AnimationTarget> targets;
  std::vector<AnimationState> states;
};

}  // namespace cd
