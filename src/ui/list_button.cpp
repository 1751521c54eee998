/*
 * Tells taps, holds and slides on a row apart and passes them to the handlers it was given. A hold
 * is a routine started by the press, which the release stops before it can fire.
 */
#include "ui/list_button.h"

namespace cd {

void ListButton::OnCreated() {
  node().Get<Button>()->on_click = [this] {
    if (select_) select_(num);
  };
}

void ListButton::SetOnOff(bool on) {
  // The search must run once, before the first greying: afterwards the red text has the darker red
  // and would no longer match `red_color`.
  if (!red_) {
    const auto is_red_text = [](Graphic* part) { return part->color == red_color && dynamic_cast<Text*>(part); };
    const auto found = std::ranges::find_if(parts, is_red_text);
    red_ = found == parts.end() ? nullptr : *found;
  }
  for (Graphic* part : parts) {
    part->color = part == *red_ ? (on ? red_color : red_gray_color) : (on ? Color() : gray_color);
  }
}

void LongPressButton::OnPointerDown(const PointerEvent&) {
  if (callEventFirstPress) onLongPress();
  hold_ = Start(DelayLongPress());
}

Routine LongPressButton::DelayLongPress() {
  // Both waits must pass, 0.35 s by default. The click is cancelled before the action runs.
  co_await Seconds(intervalInit);
  co_await RealSeconds(intervalAction);
  engine().Get<PointerEvents>().CancelClick();
  onLongPress();
}

void ListButtonEdit::SetNum(int i, ListButton::Handler enter, ListButton::Handler exit) {
  num_ = i;
  call_enter_ = std::move(enter);
  call_exit_ = std::move(exit);
}

void ListButtonEdit::OnPointerEnter(const PointerEvent&) {
  if (!std::exchange(pressed_, true) && call_enter_) call_enter_(num_);
}

void ListButtonEdit::Update() {
  if (!engine().input().touches().empty()) return;
  pressed_ = false;
  if (call_exit_) call_exit_(num_);
}

}  // namespace cd
