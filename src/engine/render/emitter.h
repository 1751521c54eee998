// What a particle emitter throws out. A particle is a pure function of its number and the emitter's age, so nothing is
// simulated between frames and the game's random generator is left alone. docs/models.md explains the fields.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/particle_shapes.h"

namespace cd {

struct Emitter {
  struct Range {
    float low = 0.0f;
    float high = low;
  };
  enum class Facing { Camera, Ground, Upright, Velocity };
  enum class Volume { Point, Sphere, Shell, Disc, Circle, Box };

  ParticleShape shape = ParticleShape::Glow;
  bool additive = true;
  Facing facing = Facing::Camera;
  float stretch = 1.0f;

  float delay = 0.0f;
  float duration = 1.0f;
  bool loop = false;
  int burst = 0;
  float rate = 0.0f;
  Range life{1.0f};

  Volume volume = Volume::Point;
  Vec3 extent{1.0f};
  Vec3 direction{0.0f, 1.0f, 0.0f};
  float spread = 0.0f;
  Range speed;
  Range radial;
  float orbit = 0.0f;
  Vec3 gravity{0.0f};
  float drag = 0.0f;
  bool world = false;

  Range size{1.0f};
  std::vector<float> sizes{1.0f};
  std::vector<Vec4> colors{{1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}};
  Range angle;
  Range spin;
};

/// In the emitter's space.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  Vec4 color;
  float size;
  /// In degrees.
  float angle;
  /// The emitter's age when it was born.
  float birth;
};

inline constexpr std::size_t kMaxParticles = 512;

/// The particles alive when the emitter is `age` seconds old, oldest first. Each `seed` scatters them differently.
std::vector<Particle> ParticlesAt(const Emitter& emitter, float age, std::uint32_t seed);

}  // namespace cd
