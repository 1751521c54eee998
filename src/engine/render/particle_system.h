// An emitter on a node. It begins anew each time it becomes live, and costs nothing in a frame that is not drawn.
#pragma once

#include <deque>
#include <memory>

#include "engine/render/emitter.h"
#include "engine/render/roster.h"

namespace cd {

class ParticleSystem : public Listed<ParticleSystem> {
 public:
  explicit ParticleSystem(Emitter emitter) : ParticleSystem(std::make_shared<Emitter>(std::move(emitter))) {}
  explicit ParticleSystem(std::shared_ptr<const Emitter> emitter) : emitter_(std::move(emitter)) {}

  const Emitter& emitter() const { return *emitter_; }
  /// The particles alive now, moved into the world's space.
  std::vector<Particle> WorldParticles();

  void OnEnabled() override;

 private:
  struct Waypoint {
    float age;
    Vec3 position;
  };

  void Track(float age, Vec3 position);
  Vec3 PositionAt(float age) const;

  std::shared_ptr<const Emitter> emitter_;
  double started_ = 0.0;
  std::uint32_t seed_ = 0;
  /// Where the node has lately been seen, for particles that stay behind.
  std::deque<Waypoint> trail_;
};

}  // namespace cd
