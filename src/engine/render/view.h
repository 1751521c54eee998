// What a camera sees in one frame: its frustum and its lights.
#pragma once

#include <array>
#include <vector>

#include "engine/render/camera.h"

namespace cd {

struct View {
  static constexpr std::size_t kMaxLights = 4;

  View(const Camera& seen_by, const Mat4& projection);

  bool SeesLayer(int layer) const { return camera.culling_mask & LayerBit(layer); }
  /// False when a box, given in the world by its centre and half size, is surely out of sight.
  bool SeesBox(Vec3 center, Vec3 half_size) const;
  float DepthOf(Vec3 point) const { return glm::dot(point - eye, axes[2]); }
  /// A colour as this view shows it.
  Vec4 Tone(Vec4 color) const;

  const Camera& camera;
  Vec3 eye;
  /// Right, up and forward.
  glm::mat3 axes;
  Mat4 view_projection;
  std::array<Vec4, 6> planes;
  /// A point light's position with w 1, or the direction towards a directional light with w 0.
  std::vector<Vec4> light_places;
  /// In w, one over the square of a point light's range.
  std::vector<Vec4> light_colors;
};

}  // namespace cd
