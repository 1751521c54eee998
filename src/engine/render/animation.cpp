/*
 * Works out animated values from the time alone: a state and a target choose a curve, and the
 * curve blends the two keys around that time.
 */
#include "engine/render/animation.h"

#include <algorithm>

namespace cd {

Vec4 Curve::Sample(float time, bool is_rotation) const {
  // Finds the first key strictly later than the time. With keys at 0, 1 and 3, time 1 gives 2, so
  // the blend runs from the key at 1 with a share of 0. The divisor below is therefore never zero,
  // even with two keys at one time.
  const auto after = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
  if (after == 0) return values.front();
  if (after == times.size() || stepped) return values[after - 1];
  const float share = (time - times[after - 1]) / (times[after] - times[after - 1]);
  return MixValues(values[after - 1], values[after], share, is_rotation);
}

Vec4 MixValues(Vec4 from, Vec4 to, float share, bool is_rotation) {
  if (!is_rotation) return glm::mix(from, to, share);
  // The quaternion's constructor takes w first, though the vector keeps it last.
  const Quat mixed = glm::slerp(Quat(from.w, Vec3(from)), Quat(to.w, Vec3(to)), share);
  return {mixed.x, mixed.y, mixed.z, mixed.w};
}

std::optional<std::size_t> AnimationSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimationState::name);
  if (found == states.end()) return std::nullopt;
  return found - states.begin();
}

Vec4 AnimationSet::Sample(std::size_t state, std::size_t target, double time) const {
  const AnimationState& played = states[state];
  if (target >= played.curves.size() || played.curves[target].times.empty()) return targets[target].rest;
  // Wrapped as a double, before the narrowing, so long play loses no precision. A duration of zero
  // would give NaN.
  if (played.loop && played.duration > 0.0f) time = std::fmod(time, played.duration);
  return played.curves[target].Sample(static_cast<float>(time),
                                      targets[target].property == AnimationTarget::Property::Rotation);
}

}  // namespace cd
