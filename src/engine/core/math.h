// Vectors, colours and rectangles. The world is left-handed: x right, y up, z away from the viewer.
#pragma once

#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace cd {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Everything is laid out for this many design pixels, whatever the window's size.
inline constexpr float kDesignWidth = 540.0f;
inline constexpr float kDesignHeight = 960.0f;

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255.0f; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle whose (x, y) is the corner with the least coordinates.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

/// These give exactly `to` at t = 1.
inline float Lerp(float from, float to, float t) { return std::lerp(from, to, t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return t == 1.0f ? to : from + (to - from) * t; }
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline std::int64_t RoundHalfEven(float value) { return std::llrint(value); }

/// The rotation that turns about z, then x, then y, by angles in degrees.
inline Quat EulerToQuat(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

/// The inverse of EulerToQuat, with every angle in [0, 360).
Vec3 QuatToEuler(Quat rotation);

/// `degrees` brought into [0, 360).
float WrapDegrees(float degrees);

}  // namespace cd
