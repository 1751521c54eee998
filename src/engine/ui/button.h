// The controls that are pressed: buttons and sliders.
#pragma once

#include <functional>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace cd {

class Text;

/// Makes its widget clickable, and shades it and all under it while it is pressed or not interactable.
class Button : public Component, public PointerHandler {
 public:
  explicit Button(std::function<void()> action = {}) : on_click(std::move(action)) {}

  bool interactable() const { return interactable_; }
  /// A button that is not interactable still stops touches, and its node's other handlers still hear them.
  void SetInteractable(bool interactable);
  /// Turn it off where the screen shows the state in its own way.
  void SetShaded(bool shaded);

  /// The first text at or under the button, or null.
  Text* label() const;

  std::function<void()> on_click;
  /// Runs just before `on_click`: for the sound.
  std::function<void()> feedback;

  void OnDisabled() override;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
  void ShowState();

  bool interactable_ = true;
  bool shaded_ = true;
  bool held_ = false;
  bool inside_ = false;
};

/// A value chosen by pressing or dragging along `bar`, whose fill and whose child `knob` show it.
class Slider : public Component, public PointerHandler, public DragHandler {
 public:
  Slider(Gauge& bar, Widget& knob, float min, float max);
  void OnCreated() override { ShowValue(); }

  float value() const { return value_; }
  /// Calls `on_change` when the value changes, as a finger does.
  void SetValue(float value);

  bool whole_numbers = false;
  std::function<void(float)> on_change;

 private:
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void ShowValue();

  Handle<Gauge> bar_;
  Handle<Widget> knob_;
  float min_;
  float max_;
  float value_;
};

}  // namespace cd
