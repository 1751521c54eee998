// The rows of lists: what a tap or a hold on one does, and how it is greyed out.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/theme.h"

namespace cd {

class ListButton : public Component {
 public:
  using Handler = std::function<void(int num)>;

  static constexpr Color red_color{1.0f, 0.2f, 0.0f};
  static constexpr Color red_gray_color{0.75f, 0.15f, 0.0f};
  static constexpr Color gray_color{0.5f, 0.5f, 0.5f};

  /// Goes on a node that has a Button, whose click then calls `select` with `num`.
  ListButton(int row_num, Handler select) : num(row_num), select_(std::move(select)) {}
  void OnCreated() override;

  /// Makes `parts` white, or greys them. The first text that is red stays red, or a darker red.
  void SetOnOff(bool on);

  int num;
  std::vector<Graphic*> parts;

 private:
  Handler select_;
  /// Looked for once; null when there is none.
  std::optional<const Graphic*> red_;
};

/// Fires once when its widget is held. That press then ends in no click.
class LongPressButton : public Component, public PointerHandler {
 public:
  explicit LongPressButton(Action action) : onLongPress(std::move(action)) {}

  void EndPress() { hold_.Stop(); }

  Action onLongPress;
  // Longer than on a touch screen, since a mouse click often lasts a fifth of a second.
  float intervalInit = 0.25f;
  float intervalAction = 0.1f;
  bool callEventFirstPress = false;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { EndPress(); }
  Routine DelayLongPress();

  RoutineHandle hold_;
};

/// Reports a finger that comes down on it or slides onto it, and then every frame without a finger.
class ListButtonEdit : public Component, public PointerHandler {
 public:
  void SetNum(int i, ListButton::Handler enter, ListButton::Handler exit);
  void CancelSelect() { pressed_ = false; }
  void Update() override;

 private:
  void OnPointerEnter(const PointerEvent& event) override;

  int num_ = 0;
  bool pressed_ = false;
  ListButton::Handler call_enter_;
  ListButton::Handler call_exit_;
};

}  // namespace cd
