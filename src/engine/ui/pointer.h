// How touches reach widgets. The mouse is a finger while its button is down; nothing hovers.
#pragma once

#include <functional>

#include "engine/core/engine.h"
#include "engine/ui/widget.h"

namespace cd {

/// In screen points: design pixels from the bottom-left corner.
struct PointerEvent {
  Vec2 position{0};
  Vec2 press_position{0};
  /// Since the previous frame.
  Vec2 delta{0};
};

/// A second base for a component. A touch goes to the enabled handlers of the widget under it or, when that has none,
/// of its nearest ancestor that has some.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every down: when the finger lifts, wherever that is, or when a drag takes the touch over.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// A finger came down on the widget (before `OnPointerDown`) or slid onto it.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  /// The finger lifted on the widget that it pressed.
  virtual void OnClick(const PointerEvent&) {}
};

/// Found like a `PointerHandler`, but apart from it. A drag cancels the press of any other node.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// A finger came down, which may or may not go on to drag.
  virtual void OnGrab(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// Hands a widget's pointer events to callbacks: `node.Add<PointerTrigger>().on_down = ...`.
class PointerTrigger : public Component, public PointerHandler {
 public:
  using Callback = std::function<void(const PointerEvent&)>;

  Callback on_down;
  Callback on_up;
  Callback on_enter;
  Callback on_click;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
};

/// Spends every touch that comes down on its widget, and any that follows hard on it: a loading overlay, whose taps
/// were aimed at what stood there before it and may stand there again a moment later.
class TouchSink : public Component, public PointerHandler {
 private:
  void OnPointerDown(const PointerEvent& event) override;
};

/// The topmost widget that stops a touch at the screen point, or null where the touch reaches the 3D scene.
Widget* RaycastUi(Engine& engine, Vec2 point);

/// The node whose pointer handlers hear of a touch on `hit`, or null.
Node* PressTarget(Node& hit);

/// The engine-wide system that turns each frame's touch into events, before the components update.
///
/// A touch that something has taken is spent: nothing hears of it any more, neither the interface nor whatever reads
/// the touches itself. A new scene takes the touch that is down, a tap that closes what it lies on takes itself, and
/// the loading overlay takes the touches that come down on it. For a moment after each of these a touch that comes
/// down is spent too, and the moment runs from what took the touch, however many touches fall into it. So a burst of
/// taps aimed at a dialog or at the button that changes the scene does not land on what appears in its place, and a
/// player who goes on tapping is heard as soon as the moment is over.
class PointerEvents : public EngineSystem {
 public:
  /// How long after something took a touch a touch that comes down is spent as well.
  static constexpr double kSettleSeconds = 0.25;

  explicit PointerEvents(Engine& engine) : engine_(engine) {}
  void BeforeUpdate() override;

  /// The present touch will not end in a click.
  void CancelClick() { finger_.may_click = false; }
  /// Takes the present touch, if there is one, and holds off the next for a moment.
  void Spend();
  /// Whether a touch that came down now would be heard.
  bool taking() const;

 private:
  struct Finger {
    PointerEvent event;
    Handle<Node> entered;
    Handle<Node> pressed;
    Handle<Node> grabbed;
    bool dragging = false;
    bool may_click = true;
  };

  Node* NodeUnderFinger() const;
  void Press();
  void Move();
  void Release(bool lifted);
  void Enter(Node* target);
  void Settle();

  Engine& engine_;
  Finger finger_;
  Handle<Node> scene_;
  /// Real seconds until which a touch that comes down is spent.
  double settled_at_ = 0;
};

}  // namespace cd
