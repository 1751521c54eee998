/*
 * Takes one frame's snapshot of a camera. The constructor turns the node's pose into a
 * world-to-clip matrix, cuts culling planes from it, and then collects lights, which read the
 * finished `axes`. SeesBox and Tone answer from that snapshot for the painters.
 */
#include "engine/render/view.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/light.h"
#include "engine/render/material.h"

namespace cd {
namespace {

constexpr Vec3 kTowardsShoulderLight(-0.42f, 0.62f, -0.66f);
constexpr Vec4 kShoulderLightColor(0.6f, 0.58f, 0.5f, 0.0f);
constexpr Vec3 kLuminance(0.3f, 0.59f, 0.11f);

void GatherLights(View& view) {
  for (const Light* light : view.camera.engine().Get<Roster<Light>>().members()) {
    const Node& node = light->node();
    // Lights past the fourth are dropped in roster order, not by brightness or distance.
    if (!view.SeesLayer(node.layer) || view.light_places.size() == View::kMaxLights) continue;
    const bool point = light->kind == Light::Kind::Point;
    view.light_places.push_back(point ? Vec4(node.position(), 1.0f) : Vec4(-node.forward(), 0.0f));
    // A range of 5 stores 1 / 25 = 0.04. Negative intensity counts as 0.
    view.light_colors.emplace_back(Vec3(ToVec4(light->color)) * std::max(light->intensity, 0.0f),
                                   point ? 1.0f / (light->range * light->range) : 0.0f);
  }
  if (!view.light_places.empty()) return;
  // The fallback is given in camera axes, so it turns with the camera.
  view.light_places.emplace_back(view.axes * kTowardsShoulderLight, 0.0f);
  view.light_colors.push_back(kShoulderLightColor);
}

}  // namespace

View::View(const Camera& seen_by, const Mat4& projection)
    : camera(seen_by),
      eye(seen_by.node().position()),
      axes(glm::mat3_cast(seen_by.node().rotation())),
      view_projection(projection * glm::translate(Mat4(glm::transpose(axes)), -eye)) {
  const Mat4 rows = glm::transpose(view_projection);
  // Clip space keeps -w <= x <= w, so row 3 plus row 0 is non-negative right of the left edge. The
  // planes are not normalised: only the sign of a distance means anything.
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  GatherLights(*this);
}

bool View::SeesBox(Vec3 center, Vec3 half_size) const {
  return std::ranges::all_of(planes, [&](Vec4 plane) {
    // Tests the corner farthest along the plane's normal; if even that is behind, the whole box
    // is.
    return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), half_size) >= 0.0f;
  });
}

Vec4 View::Tone(Vec4 color) const {
  return camera.monotone ? Vec4(Vec3(glm::dot(Vec3(color), kLuminance)), color.a) : color;
}

}  // namespace cd
