// The dungeon's light: moonlight that fills a room, and the player's own glow, which is all there is in a corridor.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace cd::dungeon {

/// Goes on the rig that follows the player.
class Torch : public Component {
 public:
  explicit Torch(Camera& camera) : camera_(camera) {}

  /// The light changes over a moment.
  void SetInCorridor(bool in_corridor) { in_corridor_ = in_corridor; }

  void OnCreated() override;
  void Update() override;

 private:
  Handle<Camera> camera_;
  Handle<Light> room_light_;
  Handle<Light> corridor_light_;
  bool in_corridor_ = false;
  float gloom_ = 0.0f;  ///< From 0 in a room to 1 in a corridor.
};

}  // namespace cd::dungeon
