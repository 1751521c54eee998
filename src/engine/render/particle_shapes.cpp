/*
 * Computes sixteen particle pictures from formulas and bakes them into one coverage texture. The
 * shape functions combine distances to simple outlines, which `Fill` turns into soft edges and
 * `Halo` into glows. A shape's row in `kShapes` is at once its enum value and its cell in the
 * atlas, so the table and the enum have to be reordered together.
 */
#include "engine/render/particle_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace cd {
namespace {

constexpr int kColumns = 4;
constexpr int kCell = 96;
// Four cells of 96 pixels make a side of 384.
constexpr int kSide = kColumns * kCell;
constexpr float kPi = std::numbers::pi_v<float>;

// Each shape gives the opacity at a point of the square from -1 to 1, y up.

/// 1 inside a shape and 0 outside, from the signed distance to its edge.
float Fill(float distance, float softness = 0.03f) { return 1.0f - glm::smoothstep(-softness, softness, distance); }

// Falls from 1 at distance 0 to 0 at `reach`, and is 0.25 halfway. Negative distances count as 0.
float Halo(float distance, float reach) {
  const float left = std::clamp(1.0f - distance / reach, 0.0f, 1.0f);
  return left * left;
}

// Projects `p` onto the line and clamps to its ends. `a` and `b` must differ, or this divides by
// zero.
float ToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const float along = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
  return glm::distance(p, glm::mix(a, b, along));
}

// Negative inside. Past a corner this is less than the true distance, which keeps outlines square.
float ToBox(Vec2 p, Vec2 half_size) {
  const Vec2 outside = glm::abs(p) - half_size;
  return std::max(outside.x, outside.y);
}

// Passes the squared length, so the glow ends at a radius of about 0.97, the root of 0.95.
float Glow(Vec2 p) { return std::pow(Halo(glm::dot(p, p), 0.95f), 1.6f); }

float Disc(Vec2 p) { return Fill(glm::length(p) - 0.9f); }

// The square roots bend the outline inwards into four rays, which end near 0.72 on the axes. The
// sum can exceed 1 and is clamped when the atlas is baked.
float Spark(Vec2 p) {
  const float rays = std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y));
  return Fill(rays - 0.85f, 0.15f) + 0.6f * Halo(glm::length(p), 0.8f);
}

float Star(Vec2 p) {
  constexpr float kSector = 2.0f * kPi / 5.0f;
  // The angle is measured from straight up and folded to the nearest tip, giving 0 to 36 degrees,
  // so one straight edge serves for all ten.
  const float off_tip = std::abs(std::remainder(std::atan2(p.x, p.y), kSector));
  const Vec2 folded = glm::length(p) * Vec2(std::sin(off_tip), std::cos(off_tip));
  // The edge passes through the tip at 0.9 and comes in to about 0.46 between two tips.
  return Fill(glm::dot(folded - Vec2(0.0f, 0.9f), Vec2(0.89f, 0.45f)));
}

float Ring(Vec2 p) {
  const float outside = glm::length(p) - 0.86f;
  // The outer glow ends at 0.86 + 0.11 = 0.97, inside the cell; the inner one has room for 0.4.
  return Fill(std::abs(outside) - 0.035f) + 0.6f * Halo(std::abs(outside), outside > 0.0f ? 0.11f : 0.4f);
}

float Smoke(Vec2 p) {
  constexpr std::array<Vec3, 6> kPuffs{{{0.0f, 0.0f, 0.55f},
                                        {0.38f, 0.2f, 0.36f},
                                        {-0.1f, 0.42f, 0.34f},
                                        {-0.42f, 0.05f, 0.35f},
                                        {-0.18f, -0.38f, 0.33f},
                                        {0.3f, -0.32f, 0.3f}}};
  float clear = 1.0f;
  // Multiplies what the puffs let through. Where two solid puffs overlap, 0.3 * 0.3 = 0.09 stays
  // clear and the opacity is 0.91, so it never passes 1.
  for (const Vec3 puff : kPuffs) clear *= 1.0f - 0.7f * Fill(glm::distance(p, Vec2(puff)) - puff.z, 0.18f);
  return 1.0f - clear;
}

float Flame(Vec2 p) {
  const float height = std::clamp((p.y + 0.9f) / 1.85f, 0.0f, 1.0f);
  const float width = 1.5f * std::sqrt(height) * (1.0f - height);
  // Adding 0.14 puts the whole soft band inside the outline. Opacity is therefore 0 wherever the
  // width is 0, as it is at and beyond both ends.
  return Fill(std::abs(p.x - 0.12f * height * std::sin(height * 7.0f)) - width + 0.14f, 0.14f);
}

// A diamond 0.46 to each side and 0.92 up and down, with a fainter right half that looks like a
// second facet.
float Shard(Vec2 p) { return Fill(std::abs(p.x) + 0.5f * std::abs(p.y) - 0.46f) * (p.x < 0.0f ? 1.0f : 0.75f); }

float Heart(Vec2 p) {
  const float x = std::abs(p.x);
  const float lobe = glm::distance(Vec2(x, p.y), {0.4f, 0.3f}) - 0.47f;
  // Two slanted lines meet at y = -0.77 to form the point. The cut at y = 0.3 below keeps this
  // wedge from rising between the lobes.
  const float tip = std::max((x - p.y - 0.77f) * 0.707f, (x + p.y - 0.7f) * 0.707f);
  return Fill(std::min(lobe, std::max(tip, p.y - 0.3f)));
}

// The overlap of two circles of radius 1.12 with centres 0.65 to either side, which is 0.47 wide
// each way from the middle.
float Petal(Vec2 p) { return Fill(glm::length(Vec2(std::abs(p.x) + 0.65f, p.y)) - 1.12f); }

float Cross(Vec2 p) { return Fill(std::min(ToBox(p, {0.8f, 0.25f}), ToBox(p, {0.25f, 0.8f}))); }

float Arrow(Vec2 p) {
  // The head runs from its tip at y = 0.9 down to 0.1, and the shaft reaches up to 0.25, so the
  // two overlap without a gap.
  const float head = std::max((std::abs(p.x) + p.y - 0.9f) * 0.707f, 0.1f - p.y);
  return Fill(std::min(head, ToBox(p + Vec2(0.0f, 0.3f), {0.3f, 0.55f})));
}

float Bubble(Vec2 p) {
  // Opacity is 0.15 in the middle and rises to 1 at the rim.
  const float skin = 0.15f + 0.85f * Halo(0.9f - glm::length(p), 0.35f);
  return Disc(p) * skin + Fill(glm::distance(p, {-0.35f, 0.38f}) - 0.14f, 0.08f);
}

float Slash(Vec2 p) { return Fill(glm::length(p) - 0.92f) * Fill(0.98f - glm::distance(p, {0.0f, -0.34f}), 0.1f); }

float Bolt(Vec2 p) {
  constexpr std::array<Vec2, 6> kPath{
      {{0.1f, 0.8f}, {-0.25f, 0.35f}, {0.22f, 0.18f}, {-0.2f, -0.28f}, {0.16f, -0.4f}, {-0.08f, -0.8f}}};
  // A start of 1 is already beyond the reach of both the line and its glow.
  float distance = 1.0f;
  for (std::size_t i = 1; i < kPath.size(); ++i) distance = std::min(distance, ToSegment(p, kPath[i - 1], kPath[i]));
  return Fill(distance - 0.05f) + 0.6f * Halo(distance, 0.2f);
}

float Square(Vec2 p) { return Fill(ToBox(p, Vec2(0.9f))); }

struct ShapeRow {
  std::string_view name;
  float (*opacity)(Vec2);
};

/// In the order of `ParticleShape`.
constexpr std::array<ShapeRow, kColumns * kColumns> kShapes{{
    {"glow", Glow},
    {"disc", Disc},
    {"spark", Spark},
    {"star", Star},
    {"ring", Ring},
    {"smoke", Smoke},
    {"flame", Flame},
    {"shard", Shard},
    {"heart", Heart},
    {"petal", Petal},
    {"cross", Cross},
    {"arrow", Arrow},
    {"bubble", Bubble},
    {"slash", Slash},
    {"bolt", Bolt},
    {"square", Square},
}};

}  // namespace

// Names must match exactly; an unknown one gives nullopt.
std::optional<ParticleShape> ParticleShapeNamed(std::string_view name) {
  const auto row = std::ranges::find(kShapes, name, &ShapeRow::name);
  if (row == kShapes.end()) return std::nullopt;
  return static_cast<ParticleShape>(row - kShapes.begin());
}

TexturePtr MakeParticleAtlas() {
  std::vector<std::uint8_t> pixels(kSide * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Samples pixel centres, so a cell runs from about -0.99 to 0.99, the same on both sides.
      const Vec2 point = (Vec2(x % kCell, y % kCell) + 0.5f) * (2.0f / kCell) - 1.0f;
      // Pixel (200, 100) lies in column 2 of row 1 and uses entry 6, the flame. Rows run downwards
      // while the shapes have y up, hence the minus.
      const float opacity = kShapes[y / kCell * kColumns + x / kCell].opacity({point.x, -point.y});
      // Shapes that add a glow can exceed 1, which would overflow the byte. Adding 0.5 rounds to
      // the nearest value.
      pixels[y * kSide + x] = static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
  return Texture::FromPixels(kSide, kSide, std::move(pixels), Texture::Format::Coverage);
}

// `point` runs from 0 to 1 within the cell, y down. The middle of shape 6 is (2.5, 1.5) / 4 =
// (0.625, 0.375).
Vec2 AtlasUv(ParticleShape shape, Vec2 point) {
  const int index = static_cast<int>(shape);
  return (Vec2(index % kColumns, index / kColumns) + point) / static_cast<float>(kColumns);
}

}  // namespace cd
