/*
 * Sets up small 3D rooms: a camera that sees a single layer, a lamp on that layer, scenery from
 * the prefab bundle and the figures' animation states.
 */
#include "shell/stage.h"

#include "engine/render/animator.h"
#include "engine/render/light.h"
#include "ui/palette.h"

namespace cd {

Camera& AddStageCamera(Node& parent, int layer) {
  Node& lamp = parent.AddChild("Light");
  lamp.layer = layer;
  lamp.SetLocalEuler({32, 205, 0});
  lamp.Add<Light>(Light::Kind::Directional, Color::Hex(0xfff0dc), 0.62f);
  return AddStageEye(parent, layer, "Camera");
}

Camera& AddStageEye(Node& parent, int layer, std::string name) {
  Node& eye = parent.AddChild(std::move(name));
  eye.SetLocalPosition({0, 1.7f, 6.5f});
  // From a height of 1.7 the eye aims at 1.2, a drop of 0.5 over a distance of 6.5, so it looks
  // slightly down.
  eye.LookAt(parent.position() + Vec3(0, 1.2f, 0));
  auto& camera = eye.Add<Camera>();
  camera.field_of_view = 45;
  camera.culling_mask = LayerBit(layer);
  camera.clear_color = theme::kNight;
  return camera;
}

Node& AddSet(AssetManager& assets, Node& parent, std::string_view name) {
  Node* set = assets.Instantiate("prefabs", "Set/" + std::string(name), parent);
  // An empty child takes the missing room's place, so callers always get a node.
  return set ? *set : parent.AddChild();
}

void PlayState(const Node* model, std::string_view state) {
  if (Animator* animator = model ? model->Get<Animator>() : nullptr) animator->Play(state);
}

}  // namespace cd
