#include "dungeon/play/player_image.h"

#include "data/directions.h"
#include "dungeon/floors/effects.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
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
/// The part of a figure's rig that carries its eyes, brows and mouth; the hair and the rest of the head hang from it.
constexpr std::string_view kFacePart = "Face";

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

/// Corner 0 to 7 of a box, placed by `world`.
Vec3 Corner(const Mat4& world, Vec3 centre, Vec3 half, int corner) {
  const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
  return world * Vec4(centre + side * half, 1.0f);
}

/// The screen box around the corners of a box placed by `world`.
Bounds ScreenBox(const ScreenProjector& project, const Mat4& world, Vec3 centre, Vec3 half) {
  Bounds bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec2 point(project(Corner(world, centre, half, corner)));
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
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

  // One that comes while its actor is faded comes faded.
  if (alpha_ < 1.0f) Tint();
  if (figure_) {
    model_->SetLocalScale(kFigureScale);
  } else {
    model_->SetLocalPosition({0, kObjectHeight - kGroundHeight, 0});
  }
  // In the pivot's frame, so that they turn and lean with the model.
  const Mat4 to_pivot = glm::inverse(direct_->world_matrix());
  top_ = glm::inverse(direct_->rotation()) * (TopOf(*model_) - direct_->position());
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high(std::numeric_limits<float>::lowest());
  const auto take = [&](const MeshRenderer& part) {
    if (!part.mesh) return;
    const Mat4 placed = to_pivot * part.node().world_matrix();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point = Corner(placed, part.mesh->center(), part.mesh->half_size(), corner);
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  };
  model_->ForEach<MeshRenderer>(take);
  if (low.x <= high.x) extent_ = {(low + high) / 2.0f, (high - low) / 2.0f};
  // Only the face's own mesh: long hair hangs from the head below the chin.
  const Node* face = model_->FindDescendant(kFacePart);
  const MeshRenderer* features = face ? face->Get<MeshRenderer>() : nullptr;
  face_.reset();
  if (features && features->mesh) {
    low = Vec3(std::numeric_limits<float>::max());
    high = Vec3(std::numeric_limits<float>::lowest());
    take(*features);
    face_ = Extent{(low + high) / 2.0f, (high - low) / 2.0f};
  }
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

Bounds PlayerImage::BodyBounds(const ScreenProjector& project) const {
  constexpr float kHalfWidth = kSquareSize * 0.4f;
  const Vec3 feet = direct_->position();
  Bounds bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec3 height : {Vec3(0.0f), top()}) {
    for (const float side : {-kHalfWidth, kHalfWidth}) {
      const Vec2 point(project(feet + height + Vec3(side, 0, 0)));
      bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
  }
  return bounds;
}

Bounds PlayerImage::HeadBounds(const ScreenProjector& project) const {
  Bounds head = BodyBounds(project);
  const float chin =
      face_ ? ScreenBox(project, direct_->world_matrix(), face_->centre, face_->half).min.y : head.center().y;
  head.min.y = std::clamp(chin, head.min.y, head.max.y);
  return head;
}

Bounds PlayerImage::ReachBounds(const ScreenProjector& project) const {
  return ScreenBox(project, direct_->world_matrix(), extent_.centre, extent_.half);
}

void PlayerImage::PartBounds(const ScreenProjector& project, std::vector<Bounds>& parts) const {
  if (!model_) return;
  model_->ForEach<MeshRenderer>([&](const MeshRenderer& part) {
    if (!part.mesh || !part.node().active_in_hierarchy()) return;
    parts.push_back(ScreenBox(project, part.node().world_matrix(), part.mesh->center(), part.mesh->half_size()));
  });
}

void PlayerImage::SetAlpha(float alpha) {
  if (alpha == alpha_) return;
  alpha_ = alpha;
  if (model_) Tint();
}

void PlayerImage::Tint() {
  model_->ForEach<MeshRenderer>([this](MeshRenderer& part) { part.color.a = alpha_; });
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
