#include "engine/core/math.h"

#include <algorithm>

namespace cd {

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
  return wrapped < 360.0f ? wrapped : 0.0f;
}

Vec3 QuatToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sin_x = std::clamp(-m[2][1], -1.0f, 1.0f);
  Vec3 angles(std::asin(sin_x), 0.0f, 0.0f);
  if (std::abs(sin_x) < 0.999999f) {
    angles.y = std::atan2(m[2][0], m[2][2]);
    angles.z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    angles.y = std::atan2(-m[0][2], m[0][0]);
  }
  angles = glm::degrees(angles);
  return {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

}  // namespace cd
