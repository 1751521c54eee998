#include "dungeon/play/player_image.h"

#include "data/directions.h"
#include "dungeon/floors/effects.h"
#include "engine/render/animator.h"
#include "engine/render/collider.h"
#include "engine/render/mesh_renderer.h"
#include "shell/message/blend_shape_anim.h"
#include "shell/services.h"
#include "shell/sound/sound_triggers.h"

namespace cd::dungeon {
namespace {

constexpr float kFigureScale = 2.75f;
/// Objects are modelled for this height above their square's origin.
constexpr float kObjectHeight = 0.7f;

/// Figures that face the camera lean back, so that their faces are seen from above.
float PitchOf(DirectionCode direction) {
  if (direction == DirectionCode::Down) return -18.0f;
  return direction == DirectionCode::DownLeft || direction == DirectionCode::DownRight ? -10.0f : 0.0f;
}

/// The highest point of what is drawn of it, in the world.
Vec3 TopOf(const Node& model) {
  Vec3 top = model.position();
  model.ForEach<MeshRenderer>([&top](const MeshRenderer& part) {
    if (!part.mesh || !part.node().active()) return;
    const Vec3 crown = part.mesh->center() + Vec3(0, part.mesh->half_size().y, 0);
    const Vec3 point = part.node().world_matrix() * glm::vec4(crown, 1.0f);
    if (point.y > top.y) top = point;
  });
  return top;
}

}  // namespace

void PlayerImage::OnCreated() {
  direct_ = node().AddChild("Direct");
  direct_->SetLocalPosition({0, kGroundHeight - kActorHeight, 0});
  swing_ = node().AddChild("Swing");
  swing_->SetActive(false);
  swing_->Add<ActiveSe>(services_.sound, ActiveSe::Cue{.se_num = Se::Swing});
  SetClearDirection();
  SetEnabled(false);
}

Routine PlayerImage::SetModelLoad(int chara_id) {
  const std::string code = services_.data.chara_code(chara_id);
  co_await services_.assets.Load(code);
  Request(code, code, true);
}

void PlayerImage::SetModelEnemy(std::string root_name, std::string asset_name) {
  services_.assets.LoadBundle(root_name);
  Request(asset_name, asset_name, true);
}

void PlayerImage::SetModelObject(std::string bundle_name, std::string asset_name) {
  // Objects are modelled as they are to be seen.
  direct_->SetLocalEuler({});
  Request(std::move(bundle_name), std::move(asset_name), false);
}

void PlayerImage::Request(std::string bundle_name, std::string asset_name, bool figure) {
  bundle_name_ = std::move(bundle_name);
  asset_name_ = std::move(asset_name);
  figure_ = figure;
  if (figure) services_.assets.Instantiate(kPrefabBundle, AssetName(Prefab::Shadow), node());
  services_.assets.LoadBundle(bundle_name_);
  // Updates, unlike a routine, go on after the floor has been parked and shown again.
  SetEnabled(true);
  Update();
}

void PlayerImage::Update() {
  if (!services_.assets.IsBundleLoaded(bundle_name_)) return;
  SetEnabled(false);
  model_ = services_.assets.Instantiate(bundle_name_, asset_name_, *direct_);
  if (!model_) return;

  if (figure_) {
    model_->SetLocalScale(kFigureScale);
  } else {
    model_->SetLocalPosition({0, kObjectHeight - kGroundHeight, 0});
  }
  // In the pivot's frame, so that it turns and leans with the model.
  top_ = glm::inverse(direct_->rotation()) * (TopOf(*model_) - direct_->position());
  if (asset_name_.contains("td") && !asset_name_.contains("knight")) ChangeFace(BlendShapeAnim::kFrontFace);
}

Vec3 PlayerImage::top() const { return direct_->rotation() * top_; }

std::optional<float> PlayerImage::Hit(const Ray& ray) const {
  std::optional<float> nearest;
  if (!model_) return nearest;
  // Each part's own box, so that a large body is met wherever it is drawn, and the gaps between limbs are not.
  model_->ForEach<MeshRenderer>([&](const MeshRenderer& part) {
    if (!part.mesh || !part.node().active()) return;
    const Vec3 centre = part.mesh->center();
    const Vec3 half = part.mesh->half_size();
    const std::optional<float> distance = IntersectBox(ray, part.node().world_matrix(), centre - half, centre + half);
    if (distance && (!nearest || *distance < *nearest)) nearest = distance;
  });
  return nearest;
}

void PlayerImage::SetDirection(DirectionCode direction) {
  direct_->SetLocalEuler(get_direction_eular(direction, 0) + Vec3(PitchOf(direction), 0, 0));
}

void PlayerImage::SetClearDirection() { direct_->SetLocalEuler(get_direction_eular(DirectionCode::Down, 0)); }

void PlayerImage::PlayAnim(std::string_view state) {
  if (!model_) return;
  now_anim_ = state;
  if (auto* animator = model_->Get<Animator>()) animator->Play(state);
  // Every blow, landed or not, is heard as it is swung.
  if (state.starts_with("attack")) {
    swing_->SetActive(false);
    swing_->SetActive(true);
  }
}

void PlayerImage::ChangeFace(int face) {
  if (auto* driver = model_ ? model_->Get<BlendShapeAnim>() : nullptr) driver->ChangeFace(face);
}

}  // namespace cd::dungeon
