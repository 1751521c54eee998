// Swipes and taps that need no button.
#pragma once

#include "ui/theme.h"

namespace cd {

/// Fires once for a finger that moves more than 50 pixels one way, anywhere on the screen, soon after its press.
class Swipe : public Component {
 public:
  explicit Swipe(float seconds = 0.3f) : seconds_(seconds) {}

  /// A direction whose call is not set does nothing.
  void SetCall(Action left, Action right, Action up = {}, Action down = {});
  void Update() override;

  bool onoff = true;

 protected:
  enum class Way { Left, Right, Up, Down };

  void Fire(Way way) const;
  virtual void OnSideways() {}

 private:
  std::array<Action, 4> calls_;
  float seconds_;
  float time_left_ = 0;
  Vec2 startpos_{0};
};

/// A more patient swipe, with a sound and with the keys W, A, D and X.
class SwipeObj : public Swipe {
 public:
  explicit SwipeObj(UiSound se_num) : Swipe(1.2f), se_num_(se_num) {}
  void Update() override;

 private:
  void OnSideways() override { engine().Get<UiSounds>().Play(se_num_); }

  UiSound se_num_;
};

/// Shows a fading ring under its own node wherever a finger comes down on the interface, with a sound.
class TapEffect : public Component {
 public:
  explicit TapEffect(UiSound se_num = UiSound::None) : se_num_(se_num) {}
  bool IsPointerOverUIObject(Vec2 point) const { return RaycastUi(engine(), point) != nullptr; }
  void Update() override;

 private:
  UiSound se_num_;
};

/// Hides `message` when a touch that began on its widget ends soon, wherever it ends; a hold leaves it.
class MessaggeLogClose : public Component, public PointerHandler {
 public:
  explicit MessaggeLogClose(Node& message) : message_(message) {}

  void Update() override;

 private:
  void OnPointerDown(const PointerEvent& event) override;

  Handle<Node> message_;
  bool pressed_ = false;
  /// Counts up from 1 while the screen is touched, and drops to 0 once the touch has become a hold.
  float tap_time_ = 1.0f;
};

/// A card whose first touch opens it, and which can be clicked from then on.
class CardOpen : public Component, public PointerHandler {
 public:
  Action call_enter;
  Action call_down;

 private:
  void OnPointerEnter(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;

  bool opened_ = false;
};

}  // namespace cd
