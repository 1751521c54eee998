// The camera that follows the player, and the ways in which it is taken off that spot.
#pragma once

#include "dungeon/game_controller.h"
#include "engine/ui/pointer.h"

namespace cd::dungeon {

/// The rig under the camera. It reaches the followed node 0.2 s after that has last moved.
class PlayerBox : public Component {
 public:
  /// Jumps there at once.
  void SetPlayer(Node& player);
  void LateUpdate() override;

 private:
  Handle<Node> player_;
  Vec3 pos1_{0.0f};
  Vec3 pos2_{0.0f};
  float time_ = 0.0f;
};

/// The eye control: dragging it looks around, and a tap looks back at the player.
class CameraMove : public Component, public PointerHandler {
 public:
  /// `wall` catches other touches during the drag.
  CameraMove(Node& camera, Node& knob, Node& wall) : camera_(camera), camera_eye_(knob), wall_(wall) {}

  void Reset();
  void Update() override;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void Look(Vec2 offset);

  Node& camera_;
  Node& camera_eye_;
  Node& wall_;
  std::optional<Vec2> startpos_;
  double pressed_at_ = 0.0;
  Vec2 kept_{0.0f};
  Vec2 offset_{0.0f};
};

/// Moves the camera to that place on the rig.
void PanCamera(GameController& game, Vec3 to, float seconds);
/// Ends any pan or zoom.
void RestCamera(GameController& game);
/// Comes down to the player's face.
void CloseInOnPlayer(GameController& game);

}  // namespace cd::dungeon
