// Triangles with their materials. A mesh never changes; renderers that share one are drawn in a single batch.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/material.h"

namespace cd {

struct Vertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f};
  Vec2 uv{0.0f};
  glm::u8vec4 color{255};
};

/// A triangle (a, b, c) faces the way `cross(b - a, c - a)` points: it runs clockwise for whoever sees its front.
struct MeshPart {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Material material;
  /// For each blend shape, how far it moves each vertex.
  std::vector<std::vector<Vec3>> shapes;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

class Mesh {
 public:
  explicit Mesh(std::vector<MeshPart> parts);

  /// An upright rectangle about `center`, seen from -z.
  static MeshPtr Quad(Vec2 size, Material material, Vec3 center = {});
  /// A flat rectangle about `center`, seen from above, with the top of its texture towards +z.
  static MeshPtr Plane(Vec2 size, Material material, Vec3 center = {});
  static MeshPtr Box(Vec3 size, Material material, Vec3 center = {});

  const std::vector<MeshPart>& parts() const { return parts_; }
  /// The box around all vertices.
  Vec3 center() const { return center_; }
  Vec3 half_size() const { return half_size_; }

  /// Binds a part's vertex and index buffers, uploading them the first time.
  void Bind(Gpu& gpu, std::size_t part) const;

 private:
  struct Buffers {
    GpuObject vertices;
    GpuObject indices;
  };

  std::vector<MeshPart> parts_;
  mutable std::vector<Buffers> buffers_;
  Vec3 center_{0.0f};
  Vec3 half_size_{0.0f};
};

}  // namespace cd
