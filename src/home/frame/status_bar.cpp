/*
 * Writes the player's figures into the bar and refills stamina as time passes. SetStatus refreshes
 * everything, SetStamina the stamina part, and Tick adds due points once a frame. The stored
 * stamina changes at once, while a tween may still be counting the displayed number towards it;
 * during that count Tick leaves the display alone.
 */
#include "home/frame/status_bar.h"

#include "engine/core/engine.h"

namespace cd::home {
namespace {

constexpr float kCountSeconds = 1.0f;

// A span of zero or less counts as full, which also avoids dividing by zero.
float Share(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void StatusBar::SetStatus() {
  view_.souls.SetText(std::to_string(data_.soul));
  view_.gems.SetText(std::to_string(data_.get_all_gem()));
  view_.rank.SetText(std::to_string(data_.rank));
  const std::int64_t begin = data_.get_past_exp();
  const std::int64_t end = data_.get_next_exp();
  view_.next_exp.SetText(std::to_string(std::max<std::int64_t>(0, end - data_.rank_experience)));
  // The gauge covers the current rank alone: with a span of 100 to 300, 150 experience gives 50 /
  // 200 = 0.25.
  view_.rank_gauge.fill_amount = Share(data_.rank_experience - begin, end - begin);
  SetStamina();
}

void StatusBar::SetStamina() {
  const bool refilling = data_.stamina < data_.stamina_max;
  const auto left =
      std::max<std::int64_t>(0, std::chrono::floor<std::chrono::seconds>(data_.stamina_time - Now()).count());
  view_.countdown_label.SetText(refilling ? "あと" : "");
  view_.countdown.SetText(refilling ? fmt::format("{:02}:{:02}", left / 60 % 60, left % 60) : "");
  StaminaDown(data_.stamina);
}

void StatusBar::Tick() {
  if (data_.stamina >= data_.stamina_max) return;
  // Adds at most one point a frame, so a backlog is worked off over several frames. The due time
  // moves on from its old value rather than from now, which keeps the time already waited.
  if (Now() >= data_.stamina_time) {
    ++data_.stamina;
    data_.stamina_time += kStaminaInterval;
  }
  if (!stamina_changing()) SetStamina();
}

void StatusBar::ChangeStamina(int from, int to) {
  SetStaminaTo(to);
  // An earlier count would otherwise go on writing its own numbers into the same text.
  count_.Kill();
  count_ = TweenInt(host_, from, to, kCountSeconds, [this](int value) { StaminaDown(value); }).OnComplete([this] {
    SetStamina();
  });
}

void StatusBar::SetStaminaTo(int stamina) {
  // The clock stood still at the cap, and begins with the first point that is missing: the due time it kept there may
  // lie long past, and would credit points that the server never gave.
  if (data_.stamina >= data_.stamina_max && stamina < data_.stamina_max) data_.stamina_time = Now() + kStaminaInterval;
  // Stored after the test above, which needs the old amount to see the stamina leave the cap.
  data_.stamina = stamina;
}

void StatusBar::StaminaDown(int value) {
  const int cap = data_.stamina_max;
  view_.stamina_gauge.fill_amount = Share(value, cap);
  // With a cap of 20, a value of 25 reads "20/20+5" and the gauge stays full.
  view_.stamina.SetText(value > cap ? fmt::format("{0}/{0}+{1}", cap, value - cap) : fmt::format("{}/{}", value, cap));
}

DateTime StatusBar::Now() const { return host_.engine().time().LocalNow(); }

}  // namespace cd::home
