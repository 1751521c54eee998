/*
 * Turns an emitter's particles into world space for the current frame. OnEnabled sets the start
 * time and seed, and WorldParticles hands both to ParticlesAt, then applies the node's matrix. For
 * a `world` emitter, Track must run before PositionAt, which needs at least one waypoint.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

namespace cd {

void ParticleSystem::OnEnabled() {
  Listed::OnEnabled();
  constexpr std::size_t kSeedsPerFrame = 64;
  const Time& time = engine().time();
  started_ = time.now();
  const std::size_t place = engine().Get<Roster<ParticleSystem>>().members().size();
  seed_ = static_cast<std::uint32_t>(time.frame() * kSeedsPerFrame + place);
  trail_.clear();
}

std::vector<Particle> ParticleSystem::WorldParticles() {
  const auto age = static_cast<float>(engine().time().now() - started_);
  const glm::mat3 axes(node().world_matrix());
  const float scale = (glm::length(axes[0]) + glm::length(axes[1]) + glm::length(axes[2])) / 3.0f;
  const Vec3 here = node().position();
  if (emitter_->world) Track(age, here);

  std::vector<Particle> particles = ParticlesAt(*emitter_, age, seed_);
  for (Particle& particle : particles) {
    particle.position = axes * particle.position + (emitter_->world ? PositionAt(particle.birth) : here);
    particle.velocity = axes * particle.velocity;
    particle.size *= scale;
  }
  return particles;
}

void ParticleSystem::Track(float age, Vec3 position) {
  // Skipping an age already recorded keeps ages strictly rising, so PositionAt never divides by
  // zero.
  if (trail_.empty() || trail_.back().age < age) trail_.push_back({age, position});
  // One waypoint before the oldest birth stays for PositionAt to mix from: with a birth at 2.0,
  // ages 1.8, 1.9, 2.1 lose just 1.8.
  const float oldest_birth = age - std::max(emitter_->life.low, emitter_->life.high);
  while (trail_.size() > 1 && trail_[1].age < oldest_birth) trail_.pop_front();
}

Vec3 ParticleSystem::PositionAt(float age) const {
  const auto after = std::ranges::lower_bound(trail_, age, {}, &Waypoint::age);
  if (after == trail_.end()) return trail_.back().position;
  if (after == trail_.begin()) return after->position;
  const Waypoint& before = *std::prev(after);
  return glm::mix(before.position, after->position, (age - before.age) / (after->age - before.age));
}

}  // namespace cd
