/*
 * Moves the view in two layers. PlayerBox eases the rig after the player, while the rest sets the
 * camera's place relative to its parent, so a pan or a look around goes on undisturbed as the rig
 * travels.
 */
#include "dungeon/play/camera_rig.h"

#include "engine/render/camera.h"

namespace cd::dungeon {
namespace {

constexpr float kFollowSeconds = 0.2f;
constexpr double kTapSeconds = 0.2;
constexpr Vec2 kLeastOffset{-24.0f, 0.0f};
constexpr Vec2 kMostOffset{24.0f, 22.0f};
constexpr float kKnobReach = 10.0f;

}  // namespace

void PlayerBox::SetPlayer(Node& player) {
  player_ = player;
  pos1_ = pos2_ = player.position();
  node().SetPosition(pos1_);
}

void PlayerBox::LateUpdate() {
  if (!player_) return;
  if (const Vec3 position = player_->position(); position != pos1_) {
    pos1_ = position;
    // A new goal starts the ease again from where the rig is now, not from the old goal, so it
    // never jumps. With 0.1 s on the clock it is halfway there.
    pos2_ = node().position();
    time_ = 0.01f;
  }
  time_ = std::min(time_ + engine().time().delta(), kFollowSeconds);
  node().SetPosition(Lerp(pos2_, pos1_, time_ / kFollowSeconds));
}

void CameraMove::Reset() {
  startpos_.reset();
  wall_.SetActive(false);
  Look(kept_ = Vec2(0.0f));
}

void CameraMove::OnPointerDown(const PointerEvent& event) {
  startpos_ = event.position;
  pressed_at_ = engine().time().real();
  wall_.SetActive(true);
}

void CameraMove::Update() {
  if (!startpos_) return;
  const Input& input = engine().input();
  if (input.pointer_held())
    return Look(glm::clamp(kept_ + *startpos_ - input.pointer_position(), kLeastOffset, kMostOffset));
  // Real time, so that the game's speed does not change what counts as a tap.
  if (engine().time().real() - pressed_at_ <= kTapSeconds) return Reset();
  kept_ = offset_;
  startpos_.reset();
  wall_.SetActive(false);
}

void CameraMove::Look(Vec2 offset) {
  offset_ = offset;
  camera_eye_.SetLocalPosition({-kKnobReach * offset / kMostOffset, 0.0f});
  camera_.SetLocalPosition(camera_first_pos - Vec3(offset.x, 0.0f, offset.y) * 0.5f);
}

void PanCamera(GameController& game, Vec3 to, float seconds) { TweenLocalMove(game, *game.scene.camera, to, seconds); }

void RestCamera(GameController& game) {
  // A tween still running would move the camera off again after it has been put back.
  KillTweens(*game.scene.camera);
  game.scene.camera->SetLocalPosition(camera_first_pos);
  game.scene.main_camera->field_of_view = kFieldOfView;
}

void CloseInOnPlayer(GameController& game) {
  constexpr float kSeconds = 1.2f;
  RestCamera(game);
  PanCamera(game, {0.0f, 9.5f, -18.0f}, kSeconds);
  TweenRotate(game, *game.scene.camera, {26.0f, 0.0f, 0.0f}, kSeconds);
}

}  // namespace cd::dungeon
