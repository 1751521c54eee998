// Boxes that rays can hit, for picking things under a finger.
#pragma once

#include <optional>

#include "engine/render/roster.h"

namespace cd {

struct Ray {
  Vec3 origin;
  /// Of length 1.
  Vec3 direction;
};

/// How far along the ray, in lengths of `direction`, it enters the box from `low` to `high`; none when it misses or
/// starts inside.
std::optional<float> IntersectBox(Vec3 origin, Vec3 direction, Vec3 low, Vec3 high);
/// How far along the ray, in the world, it enters the box from `low` to `high` in the space that `world` places.
std::optional<float> IntersectBox(const Ray& ray, const Mat4& world, Vec3 low, Vec3 high);

/// In its node's space. It is hit only while it is live.
class BoxCollider : public Listed<BoxCollider> {
 public:
  explicit BoxCollider(Vec3 box_size = Vec3(1.0f), Vec3 box_center = {}) : size(box_size), center(box_center) {}

  /// How far along the ray it enters the box; none when it misses or starts inside.
  std::optional<float> Intersect(const Ray& ray) const;
  bool Contains(Vec3 point) const;

  Vec3 size;
  Vec3 center;
};

struct RaycastHit {
  Node* node;
  Vec3 point;
  float distance;
};

/// The nearest live collider on one of `layers`.
std::optional<RaycastHit> Raycast(Engine& engine, const Ray& ray, LayerMask layers);

}  // namespace cd
