// Shades meshes. All lighting is done for each vertex, which leaves a software renderer next to nothing for each pixel.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/view.h"

namespace cd {

struct MeshInstance {
  /// The first three rows of the world matrix.
  glm::mat3x4 rows;
  Vec4 tint;
};

struct MeshDraw {
  /// Neighbours in a list that agree in this are drawn by one call.
  struct Batch {
    const Mesh* mesh;
    std::size_t part;
    const Texture* texture;
    bool mirrored;

    auto operator<=>(const Batch&) const = default;
  };

  Batch batch;
  const MeshRenderer* renderer;
  float depth;
  MeshInstance instance;
};

class MeshPainter {
 public:
  MeshPainter();
  ~MeshPainter();
  MeshPainter(const MeshPainter&) = delete;
  MeshPainter& operator=(const MeshPainter&) = delete;

  void BeginView();
  void Paint(Gpu& gpu, const View& view, std::span<const MeshDraw> draws);

 private:
  struct Variant {
    std::optional<Shader> shader;
    bool knows_view = false;
  };

  const Shader& UseShader(const View& view, bool lit, bool textured);
  void BindVertices(Gpu& gpu, const MeshDraw& draw);
  void PaintBatch(Gpu& gpu, const View& view, const MeshDraw& first, int count);

  /// By whether they are lit and textured; each is compiled when it is first needed.
  std::array<std::array<Variant, 2>, 2> variants_;
  unsigned array_ = 0;
  unsigned instance_buffer_ = 0;
  unsigned morph_buffer_ = 0;
  std::vector<MeshInstance> instances_;
  std::vector<Vertex> morphed_;
};

}  // namespace cd
