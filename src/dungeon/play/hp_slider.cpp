/*
 * Draws an actor's HP as two gauges laid over each other: the red one jumps to the current HP, and
 * the pale gold one beneath lags to show the loss. Each change of HP goes through `ShowHp`, which
 * sets the red gauge; `damage_wait_` then tells `LateUpdate` whether the trail rests, is held or
 * catches up. `OnCreated` makes the gauges and the label that the setters write to, so it must run
 * first. While shown, the bar is known to `BarSpacing`, which moves it through `Chase`.
 */
#include "dungeon/play/hp_slider.h"

#include "dungeon/play/battle_view.h"
#include "dungeon/play/player_image.h"
#include "engine/render/camera.h"

namespace cd::dungeon {
namespace {

constexpr float kTrailHold = 0.2f;
constexpr float kClearance = 0.3f;
/// Seen from above, a head ends behind its highest point. The top of a tall figure that leans back to show its face
/// stands further back still.
constexpr float kBehind = 1.3f;
/// The level, at the bar's left.
constexpr Area kLevelArea{-54, -6, 52, 22};

}  // namespace

HPSlider::HPSlider(const Camera& camera, PlayerImage& owner) : camera_(camera), owner_(owner) {}

void HPSlider::OnCreated() {
  spacing_ = node().parent() ? node().parent()->Get<BarSpacing>() : nullptr;
  if (spacing_) made_ = spacing_->Made();
  hp_slider_damage_ = &AddGauge(node(), {0, 0, 0, 12}, theme::kPaleGold);
  hp_slider_ = &AddGauge(node(), {0, 0, 0, 12}, theme::kRed);
  // Its track and rim are clear, or they would cover the trail under it.
  hp_slider_->track = hp_slider_->rim = {0, 0, 0, 0};
  hp_txt_ = &AddLabel(node(), kLevelArea, {},
                      {.size = theme::kSmall, .font = Font::Bold, .align = Align::Right, .outlined = true});
}

void HPSlider::OnEnabled() {
  if (spacing_) spacing_->Shown(*this, made_, true);
  Chase();
}

void HPSlider::OnDisabled() {
  if (spacing_) spacing_->Shown(*this, made_, false);
}

void HPSlider::OnDestroyed() { OnDisabled(); }

void HPSlider::SetLevel(int lv) { hp_txt_->SetText(lv == 0 ? "" : fmt::format("Lv.{}", lv)); }

void HPSlider::SetMaxHp(std::int64_t max) { SetHp(hp_max_ = max); }

void HPSlider::SetHp(std::int64_t value) {
  hp_ = value;
  ShowHp();
  hp_slider_damage_->fill_amount = hp_slider_->fill_amount;
}

void HPSlider::ChangeColor(Color color) { hp_slider_->color = color; }

void HPSlider::ShowAsBoss() {
  constexpr Vec2 kBossBar{96, 16};
  WidgetOf(node()).SetSize(kBossBar);
  hp_slider_damage_->rim = theme::kGold;
  hp_txt_->color = theme::kGold;
}

// The flag and the hold are set before `Damaged` runs, which then skips its own restart. Plain
// hits that follow only lower the red gauge, so one trail shows their loss too.
void HPSlider::SkillDamaged(std::int64_t damage) {
  skill_damage_ = true;
  damage_wait_ = kTrailHold;
  hp_slider_damage_->fill_amount = hp_slider_->fill_amount;
  Damaged(damage);
}

void HPSlider::Damaged(std::int64_t damage) {
  if (damage_wait_ <= 0.0f && !skill_damage_) {
    damage_wait_ = -1.0f;
    hp_slider_damage_->fill_amount = hp_slider_->fill_amount;
  }
  hp_ -= damage;
  ShowHp();
}

void HPSlider::Healed(std::int64_t amount) {
  damage_wait_ = 0.0f;
  skill_damage_ = false;
  SetHp(std::min(hp_ + amount, hp_max_));
}

void HPSlider::LateUpdate() {
  const float delta = engine().time().delta();
  if (damage_wait_ > 0.0f) {
    // Catching up must start from exactly -1: a hold of 0.01 less a frame of 0.03 would otherwise
    // leave -0.02, and the trail would arrive almost at once.
    if ((damage_wait_ -= delta) <= 0.0f) damage_wait_ = -1.0f;
  } else if (damage_wait_ < 0.0f) {
    damage_wait_ = std::min(damage_wait_ + delta, 0.0f);
    if (damage_wait_ == 0.0f) skill_damage_ = false;
    float& trail = hp_slider_damage_->fill_amount;
    // The factor grows from 0 to 1 over a second, so the trail speeds up and ends exactly on the
    // red gauge.
    trail = Lerp(trail, hp_slider_->fill_amount, damage_wait_ + 1.0f);
  }
}

void HPSlider::ShowHp() {
  hp_slider_->fill_amount = hp_ > 0 ? static_cast<float>(hp_) / static_cast<float>(hp_max_) : 0.0f;
}

void HPSlider::Chase() {
  if (!owner_) return;
  const Vec3 top = owner_->top();
  const Vec3 over = owner_->direct().position() + Vec3(top.x, top.y + kClearance, std::max(top.z, kBehind));
  node().SetPosition(ScreenToUi(camera_.WorldToScreenPoint(over)));
}

Footprint HPSlider::footprint() const {
  const Vec2 size = WidgetOf(node()).size();
  const Vec2 top_left = Vec2(node().position()) + Vec2(-size.x, size.y) / 2.0f;
  // An object's bar shows no level, and leaves the room at its left free.
  const float left = hp_txt_->text().empty() ? 0.0f : kLevelArea.x;
  // A bar of 56 by 12 with a level covers 110 by 22: 54 more at the left, 6 above its top edge and
  // 4 below its bottom one.
  return {top_left + Vec2(left, -(kLevelArea.y + kLevelArea.h)), top_left + Vec2(size.x, -kLevelArea.y)};
}

Footprint HPSlider::owner_footprint() const {
  if (!owner_) return {};
  const Bounds body = owner_->BodyBounds(ScreenProjector(camera_));
  return {Vec2(ScreenToUi(body.min)), Vec2(ScreenToUi(body.max))};
}

const PlayerImage* HPSlider::owner() const { return owner_.get(); }

HPSlider& CreateHpBar(GameController& game, PlayerImage& owner) {
  Node& bar = AddGroup(game.display->hp_bars(), "Hpbar", {0, 0, 56, 12});
  bar.SetActive(false);
  return bar.Add<HPSlider>(*game.scene.main_camera, owner);
}

}  // namespace cd::dungeon
