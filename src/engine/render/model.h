// A character, tile, object or effect, read from a .glb file (docs/models.md) and instantiated any number of times.
#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/animation.h"
#include "engine/render/emitter.h"
#include "engine/render/mesh.h"

namespace cd {

struct ModelNode {
  std::string name;
  /// Among the model's nodes; parents come first.
  std::size_t parent = 0;
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};
  bool hidden = false;
  std::optional<int> layer;

  MeshPtr mesh;
  bool billboard = false;
  std::shared_ptr<const Curve> fade;
  bool fade_loop = false;
  std::shared_ptr<const Emitter> emitter;
};

struct Model;
using ModelPtr = std::shared_ptr<const Model>;

struct Model {
  /// The error says what is wrong with the bytes.
  static std::expected<ModelPtr, std::string> Load(std::string_view glb);

  /// Makes an instance as the last child of `parent`, on its layer and at its origin, and returns its root. The root
  /// has the `Animator`, if there are states, and the `MeshRenderer` of a one-mesh model. The instance may outlive the
  /// model.
  Node& Instantiate(Node& parent) const;

  /// The first is the root, which has no transform and is not animated.
  std::vector<ModelNode> nodes;
  /// Null when there are no states.
  std::shared_ptr<const AnimationSet> animations;
  /// An instance removes itself this many seconds after it is first shown.
  std::optional<float> lifetime;
};

}  // namespace cd
