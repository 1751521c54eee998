// A coloured triangle mesh as a value: models are sums of shapes that have been moved, turned and painted.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/models/kit/paint.h"

namespace cd::content {

/// How a surface takes light.
enum class Finish : std::uint8_t { Lit, Unlit, Glass, Light };

/// The rotation of Euler degrees, turned z, then x, then y.
glm::quat Rotation(glm::vec3 degrees);

/// A number in [-1, 1] that depends on `seed` alone.
float Noise(int seed);

/// Every operation gives a changed copy.
struct Mesh {
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
  };
  struct Triangle {
    std::array<int, 3> corners;
    Finish finish = Finish::Lit;
  };

  int AddVertex(glm::vec3 position, glm::vec3 normal, Paint paint);
  /// Wound to face the way its vertices' normals point. One without area is dropped.
  void AddTriangle(int a, int b, int c);
  bool empty() const { return triangles.empty(); }

  Mesh At(glm::vec3 offset) const;
  Mesh At(float x, float y, float z) const { return At({x, y, z}); }
  Mesh Up(float y) const { return At(0, y, 0); }
  Mesh Front(float z) const { return At(0, 0, z); }
  Mesh Turn(float x, float y, float z) const;
  Mesh Pitch(float degrees) const { return Turn(degrees, 0, 0); }
  Mesh Yaw(float degrees) const { return Turn(0, degrees, 0); }
  Mesh Roll(float degrees) const { return Turn(0, 0, degrees); }
  Mesh Size(float x, float y, float z) const;
  Mesh Size(float factor) const { return Size(factor, factor, factor); }
  /// Its mirror image in x.
  Mesh Flip() const { return Size(-1, 1, 1); }
  /// Itself and its mirror image.
  Mesh Pair() const;
  /// `count` copies around the y axis.
  Mesh Around(int count) const;
  /// `count` copies, `step` apart and centred on the original.
  Mesh Row(int count, glm::vec3 step) const;
  /// Lays a drawing on the ground, with its top towards +z.
  Mesh Lay() const;
  /// Wraps a drawing onto the front of a ball about the origin.
  Mesh Onto(float radius) const;
  /// Gives each triangle a normal of its own.
  Mesh Faceted() const;
  /// Displaces the corners at random, as on a rock.
  Mesh Rough(float amount, int seed) const;

  Mesh Tint(Paint paint, float amount) const;
  /// Blends into `paint` between two heights.
  Mesh Blend(Paint paint, float from_y, float to_y) const;
  /// Becomes clear between two heights.
  Mesh Vanish(float from_y, float to_y) const;
  Mesh Unlit() const { return Finished(Finish::Unlit, 1); }
  Mesh Glass(float alpha) const { return Finished(Finish::Glass, alpha); }
  Mesh Light(float alpha) const { return Finished(Finish::Light, alpha); }

  Mesh Edit(const std::function<void(Vertex&)>& change) const;
  Mesh& operator+=(const Mesh& other);
  friend Mesh operator+(Mesh a, const Mesh& b) { return a += b; }

  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;

 private:
  Mesh Transformed(const glm::mat3& matrix) const;
  Mesh Finished(Finish finish, float alpha) const;
};

}  // namespace cd::content
