// Draws a view: picks what is in sight, sorts it and hands it on in as few batches as it can.
#pragma once

#include <vector>

#include "engine/render/mesh_painter.h"
#include "engine/render/multisampler.h"
#include "engine/render/particle_painter.h"

namespace cd {

class ViewPainter {
 public:
  /// Into the current viewport and clip.
  void Paint(Gpu& gpu, const View& view);

 private:
  struct Cloud {
    ParticleSystem* system;
    float depth;
  };

  void Gather(const View& view);
  void GatherMesh(const View& view, const MeshRenderer& renderer);
  void Sort();
  void PaintGathered(Gpu& gpu, const View& view);
  void PaintTranslucent(Gpu& gpu, const View& view);

  Multisampler multisampler_;
  MeshPainter meshes_;
  ParticlePainter particles_;
  std::vector<MeshDraw> solid_;
  /// Solids that their renderers draw see-through.
  std::vector<MeshDraw> faded_;
  std::vector<MeshDraw> translucent_;
  std::vector<Cloud> clouds_;
};

}  // namespace cd
