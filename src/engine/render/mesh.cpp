/*
 * Builds quads, planes and boxes out of rectangular faces, measures the bounds of a mesh once when
 * it is constructed, and uploads a part's buffers when it is first bound. The shape makers fill
 * one part through `AddFace` and hand it to `MeshOf`. Nothing here alters a part after
 * construction, which is why the bounds and the uploaded data are not refreshed.
 */
#include "engine/render/mesh.h"

#include <limits>
#include <span>

#include <GLES3/gl3.h>

namespace cd {
namespace {

/// `right` and `up` reach from the centre to the edges, as seen from the front.
void AddFace(MeshPart& part, Vec3 center, Vec3 right, Vec3 up) {
  // Indices count from the start of the part, so a second face uses vertices 4 to 7.
  const auto first = static_cast<std::uint32_t>(part.vertices.size());
  // With `right` along +x and `up` along +y this gives -z, the side from which a quad is seen.
  const Vec3 normal = glm::normalize(glm::cross(up, right));
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    part.vertices.push_back({center + right * (2.0f * uv.x - 1.0f) + up * (1.0f - 2.0f * uv.y), normal, uv});
  }
  // Both triangles run 0, 1, 2 and 0, 2, 3 so that their winding agrees with `normal`; another
  // order would get the face culled.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) part.indices.push_back(first + corner);
}

MeshPtr MeshOf(MeshPart part) { return std::make_shared<Mesh>(std::vector{std::move(part)}); }

void BindBuffer(Gpu& gpu, GpuObject& buffer, GLenum target, std::span<const std::byte> bytes) {
  const bool fresh = buffer.Ensure(gpu, GpuObject::Kind::Buffer);
  glBindBuffer(target, buffer.name());
  if (fresh) glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
}

}  // namespace

Mesh::Mesh(std::vector<MeshPart> parts) : parts_(std::move(parts)), buffers_(parts_.size()) {
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (const MeshPart& part : parts_) {
    for (const Vertex& vertex : part.vertices) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
  }
  // Without vertices `low` is still above `high`, and the bounds stay at zero.
  if (low.x > high.x) return;
  center_ = (low + high) / 2.0f;
  half_size_ = (high - low) / 2.0f;
}

MeshPtr Mesh::Quad(Vec2 size, Material material, Vec3 center) {
  MeshPart part{.material = std::move(material)};
  AddFace(part, center, {size.x / 2.0f, 0.0f, 0.0f}, {0.0f, size.y / 2.0f, 0.0f});
  return MeshOf(std::move(part));
}

MeshPtr Mesh::Plane(Vec2 size, Material material, Vec3 center) {
  MeshPart part{.material = std::move(material)};
  AddFace(part, center, {size.x / 2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, size.y / 2.0f});
  return MeshOf(std::move(part));
}

MeshPtr Mesh::Box(Vec3 size, Material material, Vec3 center) {
  MeshPart part{.material = std::move(material)};
  const Vec3 x(size.x / 2.0f, 0.0f, 0.0f);
  const Vec3 y(0.0f, size.y / 2.0f, 0.0f);
  const Vec3 z(0.0f, 0.0f, size.z / 2.0f);
  // Flipping the offset and `right` together turns the normal round as well, so all six faces
  // point outwards.
  for (const float side : {1.0f, -1.0f}) {
    AddFace(part, center + x * side, z * side, y);
    AddFace(part, center + y * side, x * side, z);
    AddFace(part, center - z * side, x * side, y);
  }
  return MeshOf(std::move(part));
}

void Mesh::Bind(Gpu& gpu, std::size_t part) const {
  BindBuffer(gpu, buffers_[part].vertices, GL_ARRAY_BUFFER, std::as_bytes(std::span(parts_[part].vertices)));
  // The index buffer binding belongs to the bound vertex array, so the caller binds its array
  // first.
  BindBuffer(gpu, buffers_[part].indices, GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(parts_[part].indices)));
}

}  // namespace cd
