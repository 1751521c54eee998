/*
 * Builds and alters coloured triangle meshes as values. Edit copies a mesh and runs a function
 * over its vertices; moving, painting and fading go through it, while turns, scales and mirrors go
 * through Transformed, which keeps normals and winding in step. Triangles refer to vertices by
 * index, so code that joins or splits meshes has to renumber corners.
 */
#include "content/models/kit/mesh.h"

#include <algorithm>
#include <cmath>

namespace cd::content {
namespace {

// Its direction follows the winding and its length is twice the triangle's area.
glm::vec3 AreaNormal(const Mesh& mesh, const std::array<int, 3>& corners) {
  const glm::vec3 first = mesh.vertices[corners[0]].position;
  return glm::cross(mesh.vertices[corners[1]].position - first, mesh.vertices[corners[2]].position - first);
}

// The bounds must differ, and may run downwards: Ramp(0.25, 1, 0) is 0.75.
float Ramp(float value, float from, float to) { return std::clamp((value - from) / (to - from), 0.0f, 1.0f); }

void Mix(Mesh::Vertex& vertex, Paint paint, float amount) {
  vertex.color = glm::mix(vertex.color, glm::vec4(paint.rgb(), vertex.color.a), amount);
}

}  // namespace

glm::quat Rotation(glm::vec3 degrees) {
  const glm::vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
}

float Noise(int seed) {
  // Unsigned arithmetic wraps without undefined behaviour. The addend matters for seed 0, which
  // would otherwise stay 0 through both rounds.
  auto bits = static_cast<std::uint32_t>(seed) * 0x9e3779b1u + 0x7f4a7c15u;
  for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 15) * 0x85ebca6bu;
  return static_cast<float>(bits >> 16) / 0xffff * 2 - 1;
}

int Mesh::AddVertex(glm::vec3 position, glm::vec3 normal, Paint paint) {
  vertices.push_back({position, glm::normalize(normal), {paint.rgb(), 1}});
  return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
  const glm::vec3 area = AreaNormal(*this, {a, b, c});
  // Quads that touch a pole, where a whole ring sits in one point, lose their collapsed half here.
  if (glm::length(area) < 1e-7f) return;
  if (glm::dot(area, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
  triangles.push_back({{a, b, c}});
}

Mesh Mesh::Edit(const std::function<void(Vertex&)>& change) const {
  Mesh result = *this;
  std::ranges::for_each(result.vertices, change);
  return result;
}

Mesh& Mesh::operator+=(const Mesh& other) {
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (Triangle triangle : other.triangles) {
    for (int& corner : triangle.corners) corner += first;
    triangles.push_back(triangle);
  }
  return *this;
}

Mesh Mesh::Transformed(const glm::mat3& matrix) const {
  // The inverse transpose keeps normals perpendicular under uneven scaling; the matrix must be
  // invertible, so no scale factor may be 0.
  const glm::mat3 for_normals = glm::transpose(glm::inverse(matrix));
  Mesh result = Edit([&](Vertex& vertex) {
    vertex.position = matrix * vertex.position;
    vertex.normal = glm::normalize(for_normals * vertex.normal);
  });
  // A mirror reverses the winding, so two corners are swapped to keep triangles facing along their
  // normals.
  if (glm::determinant(matrix) < 0) {
    for (Triangle& triangle : result.triangles) std::swap(triangle.corners[1], triangle.corners[2]);
  }
  return result;
}

Mesh Mesh::At(glm::vec3 offset) const {
  return Edit([&](Vertex& vertex) { vertex.position += offset; });
}

Mesh Mesh::Turn(float x, float y, float z) const { return Transformed(glm::mat3_cast(Rotation({x, y, z}))); }

Mesh Mesh::Size(float x, float y, float z) const { return Transformed({x, 0, 0, 0, y, 0, 0, 0, z}); }

// Swaps y and z, so a front facing +z looks up. That is a mirror, and relies on Transformed to
// mend the winding.
Mesh Mesh::Lay() const { return Transformed({1, 0, 0, 0, 0, 1, 0, 1, 0}); }

Mesh Mesh::Pair() const { return *this + Flip(); }

Mesh Mesh::Around(int count) const {
  Mesh result;
  for (int i = 0; i < count; ++i) result += Yaw(360.0f * i / count);
  return result;
}

Mesh Mesh::Row(int count, glm::vec3 step) const {
  Mesh result;
  // Three copies stand at -1, 0 and 1 steps, two at -0.5 and 0.5.
  for (int i = 0; i < count; ++i) result += At(step * (i - (count - 1) / 2.0f));
  return result;
}

Mesh Mesh::Onto(float radius) const {
  return Edit([&](Vertex& vertex) {
    const glm::vec2 flat = vertex.position;
    // x and y stay, and z becomes height above the ball: with radius 1, (0.6, 0, 0.1) lands at
    // (0.66, 0, 0.88). Beyond the radius the root is held at 0. Normals are left as they were.
    const glm::vec3 outward = glm::vec3(flat, std::sqrt(std::max(radius * radius - glm::dot(flat, flat), 0.0f)));
    vertex.position = outward + glm::normalize(outward) * vertex.position.z;
  });
}

Mesh Mesh::Faceted() const {
  Mesh result;
  for (Triangle triangle : triangles) {
    const glm::vec3 normal = glm::normalize(AreaNormal(*this, triangle.corners));
    for (int& corner : triangle.corners) {
      result.vertices.push_back({vertices[corner].position, normal, vertices[corner].color});
      // The copied triangle keeps its finish while its corners are redirected to three fresh
      // vertices, so no normal is shared.
      corner = static_cast<int>(result.vertices.size()) - 1;
    }
    result.triangles.push_back(triangle);
  }
  return result;
}

Mesh Mesh::Rough(float amount, int seed) const {
  // Keyed by place, so that vertices which coincide stay together.
  const Mesh moved = Edit([&](Vertex& vertex) {
    const glm::ivec3 place = glm::round(vertex.position * 97.0f);
    const int key = seed * 101 + place.x * 7 + place.y * 1013 + place.z * 50021;
    vertex.position += glm::vec3(Noise(key), Noise(key + 1), Noise(key + 2)) * amount;
  });
  // The old normals no longer fit the displaced corners.
  return moved.Faceted();
}

Mesh Mesh::Tint(Paint paint, float amount) const {
  return Edit([&](Vertex& vertex) { Mix(vertex, paint, amount); });
}

Mesh Mesh::Blend(Paint paint, float from_y, float to_y) const {
  return Edit([&](Vertex& vertex) { Mix(vertex, paint, Ramp(vertex.position.y, from_y, to_y)); });
}

Mesh Mesh::Vanish(float from_y, float to_y) const {
  return Edit([&](Vertex& vertex) { vertex.color.a *= 1 - Ramp(vertex.position.y, from_y, to_y); });
}

Mesh Mesh::Finished(Finish finish, float alpha) const {
  // Alpha multiplies what is there, so an earlier Vanish survives.
  Mesh result = Edit([&](Vertex& vertex) { vertex.color.a *= alpha; });
  for (Triangle& triangle : result.triangles) triangle.finish = finish;
  return result;
}

}  // namespace cd::content
