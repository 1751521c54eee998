// Draws a mesh at its node. `SetEnabled` is the switch that hides it and nothing else.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/roster.h"

namespace cd {

class MeshRenderer : public Listed<MeshRenderer> {
 public:
  explicit MeshRenderer(MeshPtr drawn = nullptr) : mesh(std::move(drawn)) {}

  /// From 0 to 100. An index that the mesh does not have does nothing.
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;
  /// The same for an animation. The larger of the two weights is drawn, so a face blinks while it acts.
  void SetAnimatedWeight(int index, float weight);
  /// From 0 to 1.
  float ShapeShare(std::size_t index) const;

  /// Null draws nothing.
  MeshPtr mesh;
  /// Multiplies the materials' colours for this object alone. An alpha below 1 makes a solid translucent: only its
  /// nearest surface is drawn over what lies behind it, and its outline is left out.
  Color color;
  /// Replaces the materials' textures for this object alone.
  TexturePtr texture;
  /// Among translucent things a higher order is drawn later, whatever the distance.
  int order = 0;
  /// Turns the mesh's -z side to the camera.
  bool billboard = false;

 private:
  struct Weight {
    float set = 0.0f;
    float animated = 0.0f;
  };

  Weight* FindWeight(int index);

  std::vector<Weight> weights_;
};

}  // namespace cd
