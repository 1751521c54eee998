/*
 * Finds where rays enter boxes, and which box of the live ones is hit first. A placed box is
 * tested in its own space, where its faces lie along the axes, and the answer is measured again in
 * the world.
 */
#include "engine/render/collider.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_inverse.hpp>

namespace cd {

// Each axis gives the stretch of the ray that lies between two faces, and the box is where all
// three overlap. From z = -5 along +z, a box from -1 to 1 is entered at 4 and left at 6.
std::optional<float> IntersectBox(Vec3 origin, Vec3 direction, Vec3 low, Vec3 high) {
  float enter = std::numeric_limits<float>::lowest();
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, and dividing could give 0 / 0.
    if (direction[axis] == 0.0f) {
      if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
      continue;
    }
    const float one_side = (low[axis] - origin[axis]) / direction[axis];
    const float other_side = (high[axis] - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(one_side, other_side));
    leave = std::min(leave, std::max(one_side, other_side));
  }
  // A negative entry means that the ray starts inside or that the box lies behind it.
  if (enter < 0.0f || enter > leave) return std::nullopt;
  return enter;
}

std::optional<float> IntersectBox(const Ray& ray, const Mat4& world, Vec3 low, Vec3 high) {
  // A box flattened to no volume has no inverse to take the ray through.
  if (glm::determinant(glm::mat3(world)) == 0.0f) return std::nullopt;
  const Mat4 to_local = glm::affineInverse(world);
  const Vec3 origin(to_local * Vec4(ray.origin, 1.0f));
  const Vec3 direction(to_local * Vec4(ray.direction, 0.0f));
  const std::optional<float> along = IntersectBox(origin, direction, low, high);
  if (!along) return std::nullopt;
  // The local direction is not of length 1 when the box is scaled, so the distance is measured
  // between world points.
  return glm::distance(Vec3(world * Vec4(origin + direction * *along, 1.0f)), ray.origin);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  return IntersectBox(ray, node().world_matrix(), center - size / 2.0f, center + size / 2.0f);
}

bool BoxCollider::Contains(Vec3 point) const {
  const Vec3 local = Vec3(glm::affineInverse(node().world_matrix()) * Vec4(point, 1.0f)) - center;
  return glm::all(glm::lessThanEqual(glm::abs(local), size / 2.0f));
}

std::optional<RaycastHit> Raycast(Engine& engine, const Ray& ray, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  for (const BoxCollider* collider : engine.Get<Roster<BoxCollider>>().members()) {
    if (!(layers & LayerBit(collider->node().layer))) continue;
    const auto distance = collider->Intersect(ray);
    // Of two boxes at the same distance the one listed first is kept.
    if (!distance || (nearest && nearest->distance <= *distance)) continue;
    nearest = RaycastHit{&collider->node(), ray.origin + ray.direction * *distance, *distance};
  }
  return nearest;
}

}  // namespace cd
