#include "dungeon/play/small_components.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/widget.h"

namespace cd::dungeon {

void AfterDeath::Update() {
  time_ += engine().time().delta();
  if (time_ > deathtime_) death_ ? node().Destroy() : node().SetActive(false);
}

void Death::Update() {
  time_ -= engine().time().delta();
  if (time_ > 0) return;
  (target_ ? *target_ : node()).Destroy();
  SetEnabled(false);
}

void SendAction::ApplyDamage() {
  if (attack) MessageSend();
}

void SendAction::Update() {
  const Node* player = engine().FindByTag(kPlayerTag);
  const auto* trigger = node().Get<BoxCollider>();
  const bool touched = std::exchange(touching_, player && trigger && trigger->Contains(player->position()));
  if (touching_ && !touched && !attack) MessageSend();
}

void SendAction::MessageSend() {
  mess_();
  if (once) node().SetActive(false);
}

namespace {

constexpr float kRiseSeconds = 0.6f;
constexpr float kRise = 36.0f;

}  // namespace

float DamagePop::rising() const { return std::clamp((time_ - wait_time) / kRiseSeconds, 0.0f, 1.0f); }

float DamagePop::height() const { return kRise * rising() + lift; }

void DamagePop::LateUpdate() {
  constexpr float kLanding = 1.4f;
  time_ += engine().time().delta();
  const float risen = rising();
  if (risen >= 1.0f) return node().Destroy();
  // It comes down to its size as it lands, then rises and fades.
  const float landing = std::min(time_ / (wait_time / 2), 1.0f);
  node().SetLocalScale(Vec3(Lerp(kLanding, 1.0f, landing)));
  node().SetPosition(ScreenToUi(Vec2(camera_.WorldToScreenPoint(pos)) + Vec2(0, height())));
  if (drect) drect->alpha = 1.0f - risen * risen;
}

Vec2 DamagePop::screen_point() const { return Vec2(camera_.WorldToScreenPoint(pos)) + Vec2(0, height()); }

void MakeRoom(std::span<DamagePop* const> pops) {
  // The newest is drawn larger while it lands; room across allows for that.
  constexpr float kLandingRoom = 1.4f;
  std::vector<std::pair<float, float>> taken;  // Heights on the screen that an older number must keep out of.
  for (std::size_t older = 1; older < pops.size(); ++older) {
    const Vec2 at = pops[older]->screen_point();
    taken.clear();
    for (const DamagePop* newer : pops.first(older)) {
      const Vec2 other = newer->screen_point();
      if (std::abs(other.x - at.x) * 2 >= (pops[older]->width + newer->width) * kLandingRoom) continue;
      taken.emplace_back(other.y - DamagePop::kRow, other.y + DamagePop::kRow);
    }
    std::ranges::sort(taken);
    float y = at.y;
    for (const auto& [low, high] : taken) {
      if (y > low && y < high) y = high;
    }
    pops[older]->lift += y - at.y;
  }
}

CameraOff::CameraOff(Camera& camera, Node& shown) : camera_(camera), shown_(shown) {}

void CameraOff::LateUpdate() {
  if (!camera_ || !shown_) return;
  const Vec3 point = camera_->WorldToViewportPoint(node().position());
  shown_->SetActive(point.z > 0 && std::min(point.x, point.y) >= 0 && std::max(point.x, point.y) <= 1);
}

}  // namespace cd::dungeon
