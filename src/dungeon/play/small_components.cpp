#include "dungeon/play/small_components.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

namespace {

/// The height nearest to `y` outside every one of the spans, which may overlap.
float NearestFree(float y, std::vector<std::pair<float, float>>& spans) {
  std::ranges::sort(spans);
  for (auto span = spans.begin(); span != spans.end(); ++span) {
    auto [low, high] = *span;
    for (auto next = span + 1; next != spans.end() && next->first < high; ++next) high = std::max(high, next->second);
    if (y > low && y < high) return y - low <= high - y ? low : high;
  }
  return y;
}

}  // namespace

void MakeRoom(std::span<DamagePop* const> pops, std::span<const BarPlace> bars) {
  // The newest is drawn larger while it lands; room across allows for that.
  constexpr float kLandingRoom = 1.4f;
  constexpr float kHalfRow = DamagePop::kRow / 2;
  std::vector<std::pair<float, float>> taken;  // Heights on the screen that the middle of a number must keep out of.
  for (std::size_t own = 0; own < pops.size(); ++own) {
    DamagePop& pop = *pops[own];
    const Vec2 at = pop.screen_point();
    const float reach = pop.width * kLandingRoom / 2;
    // What is below it must stay clear by as much as it has still to rise.
    const float rise_left = kRise - pop.height() + pop.lift;
    taken.clear();
    bool pushed = false;
    for (const DamagePop* newer : pops.first(own)) {
      const Vec2 other = newer->screen_point();
      pushed |= newer->owner == pop.owner;
      if (std::abs(other.x - at.x) * 2 >= (pop.width + newer->width) * kLandingRoom) continue;
      // The numbers of one figure stand in a column, the oldest on top.
      const float below =
          newer->owner == pop.owner ? -std::numeric_limits<float>::infinity() : other.y - DamagePop::kRow - rise_left;
      taken.emplace_back(below, other.y + DamagePop::kRow);
    }
    // The newest number of a figure may rise towards its own bar, and one that newer ones push up goes over it; none
    // reaches a bar.
    for (const BarPlace& bar : bars) {
      if ((bar.owner == pop.owner.get() && !pushed) || bar.max.x <= at.x - reach || at.x + reach <= bar.min.x) continue;
      taken.emplace_back(bar.min.y - kHalfRow - rise_left, bar.max.y + kHalfRow);
    }
    pop.lift += NearestFree(at.y, taken) - at.y;
  }
}

CameraOff::CameraOff(Camera& camera, Node& shown) : camera_(camera), shown_(shown) {}

void CameraOff::LateUpdate() {
  if (!camera_ || !shown_) return;
  const Vec3 point = camera_->WorldToViewportPoint(node().position());
  shown_->SetActive(point.z > 0 && std::min(point.x, point.y) >= 0 && std::max(point.x, point.y) <= 1);
}

}  // namespace cd::dungeon
