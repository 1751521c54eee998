// Turns particles into quads and draws all of a view's in one call.
#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/shader.h"
#include "engine/render/view.h"

namespace cd {

class ParticlePainter {
 public:
  ParticlePainter();

  void Add(const View& view, ParticleSystem& system);
  void Flush(Gpu& gpu, const View& view);

 private:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
  };

  Shader shader_;
  VertexStream stream_;
  TexturePtr atlas_;
  std::vector<Corner> corners_;
};

}  // namespace cd
