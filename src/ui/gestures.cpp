/*
 * Polls the pointer and the touches every frame and turns what it finds into calls, sounds or
 * hidden nodes. The swipes and the message closer keep a small timer between frames whose value
 * also tells whether the gesture still counts. The handlers for presses only set state, which a
 * later update or click then reads.
 */
#include "ui/gestures.h"

#include "engine/core/tween.h"

namespace cd {
namespace {

constexpr float kSwipeDistance = 50;
/// A touch held longer than this is a hold, measured in real time so that the speed-up does not shorten it.
constexpr float kShortTap = 0.2f;
constexpr float kTapStart = 1.0f;
constexpr float kRingSize = 70;
constexpr float kRingSeconds = 0.3f;

}  // namespace

void Swipe::SetCall(Action left, Action right, Action up, Action down) {
  calls_ = {std::move(left), std::move(right), std::move(up), std::move(down)};
}

void Swipe::Fire(Way way) const {
  if (const Action& call = calls_[std::to_underlying(way)]) call();
}

void Swipe::Update() {
  const Input& input = engine().input();
  if (input.pointer_pressed()) {
    startpos_ = input.pointer_position();
    time_left_ = seconds_;
  } else {
    time_left_ -= engine().time().delta();
  }
  // A negative time means that no swipe is being followed. Lifting the finger ends it too, so the
  // distance must be passed while the finger is still down.
  if (!onoff || !input.pointer_held()) time_left_ = -1;
  const Vec2 moved = input.pointer_position() - startpos_;
  if (time_left_ < 0 || std::max(std::abs(moved.x), std::abs(moved.y)) <= kSwipeDistance) return;

  time_left_ = -1;
  // The vertical way is tested first, so a move of (60, 55) fires Up and plays no sideways sound.
  if (std::abs(moved.y) > kSwipeDistance) return Fire(moved.y < 0 ? Way::Down : Way::Up);
  OnSideways();
  Fire(moved.x < 0 ? Way::Left : Way::Right);
}

void SwipeObj::Update() {
  // The keys skip the timer, `onoff` and the sideways sound. The break lets one key at most count
  // in a frame.
  for (const auto& [key, way] : {std::pair{'w', Way::Up}, {'a', Way::Left}, {'d', Way::Right}, {'x', Way::Down}}) {
    if (!engine().input().KeyPressed(key)) continue;
    Fire(way);
    break;
  }
  Swipe::Update();
}

void TapEffect::Update() {
  const Input& input = engine().input();
  if (!input.pointer_pressed() || !IsPointerOverUIObject(input.pointer_position())) return;
  engine().Get<UiSounds>().Play(se_num_);
  Widget& ring = AddWidget(node(), "Ring", {0, 0, kRingSize, kRingSize});
  ring.node().SetPosition(ScreenToUi(input.pointer_position()));
  ring.node().Add<Box>(BoxStyle{
      .top = theme::kPaleGold.WithAlpha(0.15f), .radius = kRingSize, .border = 3, .border_top = theme::kPaleGold});
  const auto spread = [&ring](float t) {
    ring.node().SetLocalScale(Lerp(0.25f, 1.0f, t));
    ring.alpha = 1 - t;
  };
  TweenFloat(ring, 0.0f, 1.0f, kRingSeconds, spread).InRealTime().OnComplete([&ring] { ring.node().Destroy(); });
}

void MessaggeLogClose::OnPointerDown(const PointerEvent&) {
  // A second finger during the same press must not restart the count.
  if (std::exchange(pressed_, true)) return;
  tap_time_ = kTapStart;
}

void MessaggeLogClose::Update() {
  if (!pressed_) return;
  if (!engine().input().touches().empty()) {
    // Zero marks a hold and stays until the touch ends. Lifted after 0.15 s the count is 1.15 and
    // the message closes; after 0.25 s it has been set to 0, which fails the test below.
    if (tap_time_ <= 0) return;
    tap_time_ += engine().time().unscaled_delta();
    if (tap_time_ > kTapStart + kShortTap) tap_time_ = 0;
    return;
  }
  pressed_ = false;
  if (tap_time_ >= kTapStart && message_) message_->SetActive(false);
}

void CardOpen::OnPointerEnter(const PointerEvent&) {
  if (!std::exchange(opened_, true) && call_enter) call_enter();
}

void CardOpen::OnClick(const PointerEvent&) {
  if (opened_ && call_down) call_down();
}

}  // namespace cd
