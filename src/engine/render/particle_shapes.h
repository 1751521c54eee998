// The generated pictures that particles are drawn with, all in one texture.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/texture.h"

namespace cd {

enum class ParticleShape {
  Glow,
  Disc,
  Spark,
  Star,
  Ring,
  Smoke,
  Flame,
  Shard,
  Heart,
  Petal,
  Cross,
  Arrow,
  Bubble,
  Slash,
  Bolt,
  Square,
};

/// From the lower-case name used in model files.
std::optional<ParticleShape> ParticleShapeNamed(std::string_view name);

TexturePtr MakeParticleAtlas();
/// Where a point of a shape, from (0, 0) at its top left to (1, 1), lies in the atlas.
Vec2 AtlasUv(ParticleShape shape, Vec2 point);

}  // namespace cd
