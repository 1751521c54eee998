/*
 * Turns pointer events into button clicks and slider values. Each change of a button's state ends
 * in ShowState, which works out the look afresh from four flags; presses, drags and code all move
 * a slider through SetValue.
 */
#include "engine/ui/button.h"

#include "engine/ui/text.h"

namespace cd {

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowState();
}

void Button::SetShaded(bool shaded) {
  shaded_ = shaded;
  ShowState();
}

Text* Button::label() const { return node().GetInChildren<Text>(); }

// Lets go of a press, so that the button does not come back looking held.
void Button::OnDisabled() { OnPointerUp({}); }

void Button::OnPointerDown(const PointerEvent&) {
  held_ = inside_ = true;
  ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
  held_ = false;
  ShowState();
}

void Button::OnPointerEnter(const PointerEvent&) {
  inside_ = true;
  ShowState();
}

void Button::OnPointerExit(const PointerEvent&) {
  inside_ = false;
  ShowState();
}

void Button::OnClick(const PointerEvent&) {
  if (!interactable_) return;
  if (feedback) feedback();
  // A copy, since the action may replace itself.
  if (const std::function<void()> action = on_click) action();
}

void Button::ShowState() {
  using enum Widget::Look;
  // Sliding off a held button shows Normal, and sliding back shows Pressed again, since `held_`
  // outlasts the exit.
  WidgetOf(node()).look = !shaded_ ? Normal : !interactable_ ? Disabled : held_ && inside_ ? Pressed : Normal;
}

Slider::Slider(Gauge& bar, Widget& knob, float min, float max)
    : bar_(bar), knob_(knob), min_(min), max_(max), value_(min) {}

void Slider::SetValue(float value) {
  value = std::clamp(whole_numbers ? std::round(value) : value, min_, max_);
  // Stores and compares in one step, so a drag within the same rounded value stays silent.
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  if (on_change) on_change(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Bounds bar = bar_->widget().ScreenBounds();
  // A finger beyond either end of the bar is caught by the clamp in SetValue.
  SetValue(Lerp(min_, max_, (event.position.x - bar.min.x) / bar.size().x));
}

void Slider::ShowValue() {
  const Bounds bar = bar_->widget().local_bounds();
  bar_->fill_amount = (value_ - min_) / (max_ - min_);
  knob_->node().SetLocalPosition({Lerp(bar.min.x, bar.max.x, bar_->fill_amount), bar.center().y, 0});
}

}  // namespace cd
