// Shorthands for tracks that move a part along or about one axis.
#pragma once

#include <string>
#include <vector>

#include "content/models/kit/model.h"

namespace cd::content {

using Amounts = std::vector<float>;

inline Track Along(std::string part, Channel channel, glm::vec3 axis, const Amounts& amounts, glm::vec3 rest = {}) {
  Track track{std::move(part), channel};
  for (const float amount : amounts) track.keys.push_back(rest + axis * amount);
  return track;
}

/// Positive degrees tip what stands up forwards, and swing what hangs down backwards.
inline Track Pitch(std::string part, const Amounts& degrees) {
  return Along(std::move(part), Channel::Turn, {1, 0, 0}, degrees);
}
inline Track Yaw(std::string part, const Amounts& degrees) {
  return Along(std::move(part), Channel::Turn, {0, 1, 0}, degrees);
}
/// Positive degrees swing what hangs down towards +x.
inline Track Roll(std::string part, const Amounts& degrees) {
  return Along(std::move(part), Channel::Turn, {0, 0, 1}, degrees);
}
inline Track Twirl(std::string part, float degrees) {
  return Along(std::move(part), Channel::Spin, {0, 1, 0}, {0, degrees});
}
inline Track Lift(std::string part, const Amounts& heights) {
  return Along(std::move(part), Channel::Move, {0, 1, 0}, heights);
}
inline Track Lunge(std::string part, const Amounts& distances) {
  return Along(std::move(part), Channel::Move, {0, 0, 1}, distances);
}
inline Track Grow(std::string part, const Amounts& factors) {
  // Never quite nothing, so that the part's matrix keeps an inverse.
  return Along(std::move(part), Channel::Scale, glm::vec3(0.999f), factors, glm::vec3(0.001f));
}
/// Taller and thinner by these shares; negative ones squash.
inline Track Stretch(std::string part, const Amounts& shares) {
  return Along(std::move(part), Channel::Scale, {-0.6, 1, -0.6}, shares, {1, 1, 1});
}

inline Clip Loop(const std::string& name, float seconds, std::vector<Track> tracks) {
  return {name, seconds, std::move(tracks), name};
}

}  // namespace cd::content
