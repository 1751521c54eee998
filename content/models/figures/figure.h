// The one rig that characters, monsters and allies share. A figure fills in the limbs that it has.
#pragma once

#include <vector>

#include "content/models/kit/model.h"

namespace cd::content {

/// How a figure stands and gets about.
enum class Gait { Walk, Hop, Float, Spin };

/// Meshes and joints are in the figure's space. Paired limbs are given for the +x side and mirrored.
struct Figure {
  Gait gait = Gait::Walk;
  float scale = 1;
  Mesh body;
  Mesh head;
  Mesh face;
  std::vector<Mesh> face_shapes;
  Mesh arm;
  /// What the two hands carry.
  Mesh right_hand;
  Mesh left_hand;
  Mesh leg;
  Mesh wing;
  Mesh tail;
  /// Circles the figure.
  Mesh orbit;
  glm::vec3 neck{0, 0.9, 0};
  glm::vec3 shoulder{0.22, 0.82, 0};
  glm::vec3 hip{0.12, 0.42, 0};
  glm::vec3 wing_root{0.1, 0.75, -0.2};
  glm::vec3 tail_root{0, 0.45, -0.2};
};

/// The figure's parts, with the states that every actor of the dungeon needs.
Model Rig(const Figure& figure);

}  // namespace cd::content
