// Colours, and the few that every model shares.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace cd::content {

// Holds a colour as three floats, which hex literals fill with values from 0 to 1. The constructor
// is implicit, so a plain number can be passed wherever a Paint is expected, and constexpr, so the
// shared colours below are worked out at compile time.
struct Paint {
  /// From 0xRRGGBB.
  constexpr Paint(std::uint32_t hex = 0xffffff)  // NOLINT(google-explicit-constructor): models are full of literals
      : r(static_cast<float>(hex >> 16 & 0xff) / 255),
        g(static_cast<float>(hex >> 8 & 0xff) / 255),
        b(static_cast<float>(hex & 0xff) / 255) {}

  // The by-value argument doubles as the result, each channel being read before it is overwritten.
  // Amount 0 keeps this colour and 1 gives the other; nothing is clamped. White moved 0.25 towards
  // black has channels of 0.75.
  constexpr Paint Toward(Paint other, float amount) const {
    other.r = r + (other.r - r) * amount;
    other.g = g + (other.g - g) * amount;
    other.b = b + (other.b - b) * amount;
    return other;
  }
  /// Shadows lean to indigo, as the night outside the mansion does.
  constexpr Paint Darker(float amount) const { return Toward(0x0c0820, amount); }
  constexpr Paint Lighter(float amount) const { return Toward(0xffffff, amount); }

  glm::vec3 rgb() const { return {r, g, b}; }

  float r, g, b;
};

inline constexpr Paint kWhite = 0xffffff;
inline constexpr Paint kInk = 0x241a33;
inline constexpr Paint kCream = 0xf7efdc;
inline constexpr Paint kSkin = 0xffdfc4;
inline constexpr Paint kGold = 0xf2c14e;
inline constexpr Paint kSteel = 0xb9c4d6;
inline constexpr Paint kIron = 0x555c73;
inline constexpr Paint kWood = 0x9a6438;
inline constexpr Paint kRed = 0xe23d4b;
inline constexpr Paint kOrange = 0xff8a2b;
inline constexpr Paint kYellow = 0xffe45c;
inline constexpr Paint kGreen = 0x55d66b;
inline constexpr Paint kLeaf = 0x3f9b4a;
inline constexpr Paint kCyan = 0x6be6ff;
inline constexpr Paint kBlue = 0x4a86f0;
inline constexpr Paint kIndigo = 0x37307f;
inline constexpr Paint kViolet = 0xa862f0;
inline constexpr Paint kPlum = 0x63306e;
inline constexpr Paint kPink = 0xff8fc0;

}  // namespace cd::content
