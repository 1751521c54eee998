/*
 * Turns a Figure into a Model: the body comes first, then the parts that hang from it, each with
 * its own pivot. Meshes and pivots are scaled alike, so the joints stay in place at any size.
 */
#include "content/models/figures/figure.h"

#include "content/models/figures/motions.h"

namespace cd::content {
namespace {

constexpr float kOutline = 0.016f;
constexpr float kRim = 0.22f;

glm::vec3 Mirrored(glm::vec3 point) { return {-point.x, point.y, point.z}; }

}  // namespace

Model Rig(const Figure& figure) {
  Model model{.clips = ActorClips(figure.gait), .outline = kOutline * figure.scale, .rim = kRim};
  const auto add = [&](const char* name, const char* parent, const Mesh& mesh, glm::vec3 pivot) {
    model.parts.push_back({name, parent, mesh.Size(figure.scale), pivot * figure.scale});
  };
  // An empty mesh gives no part, which is how a figure goes without legs, wings or a tail.
  const auto add_limb = [&](const char* name, const Mesh& mesh, glm::vec3 pivot) {
    if (!mesh.empty()) add(name, kBody, mesh, pivot);
  };

  add(kBody, "", figure.body, {});
  if (figure.face_shapes.empty()) {
    add_limb(kHead, figure.head + figure.face, figure.neck);
  } else {
    // The game turns the face round by itself, and the rest of the head has to go with it.
    add(kHead, kBody, {}, figure.neck);
    add("Face", kHead, figure.face, figure.neck);
    // back() is the Face part here, so this must stay between adding Face and adding Skull.
    for (const Mesh& shape : figure.face_shapes) model.parts.back().shapes.push_back(shape.Size(figure.scale));
    add("Skull", "Face", figure.head, figure.neck);
  }
  add_limb(kRightArm, figure.arm + figure.right_hand, figure.shoulder);
  add_limb(kLeftArm, figure.arm.Flip() + figure.left_hand, Mirrored(figure.shoulder));
  add_limb(kRightLeg, figure.leg, figure.hip);
  add_limb(kLeftLeg, figure.leg.Flip(), Mirrored(figure.hip));
  add_limb(kRightWing, figure.wing, figure.wing_root);
  add_limb(kLeftWing, figure.wing.Flip(), Mirrored(figure.wing_root));
  add_limb(kTail, figure.tail, figure.tail_root);
  // It has no parent, so the body's movement does not carry it along.
  if (!figure.orbit.empty()) add(kOrbit, "", figure.orbit, {});
  return model;
}

}  // namespace cd::content
