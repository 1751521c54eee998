// A clipped window onto a larger widget, which is dragged, flung, and springs back when pulled past its end.
#pragma once

#include <functional>

#include "engine/core/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace cd {

/// It draws its own scroll bar, in `color`. Children of the content that are out of sight are not drawn.
class ScrollView : public Graphic, public DragHandler {
 public:
  explicit ScrollView(Axis axis = Axis::Y) : axis_(axis) {}
  void Draw(Painter& painter, const Bounds& bounds) override;

  /// The parent of the rows. Its anchored position is (0, 0) at the start; scrolling raises y or lowers x.
  Node& content() const { return content_->node(); }
  Widget& content_widget() const { return *content_; }

  /// Vertical: 1 at the top, 0 at the bottom. Horizontal: 0 at the left, 1 at the right. Beyond when pulled past.
  float normalized_position() const;
  /// Lays out new rows first, and stops a fling.
  void SetNormalizedPosition(float position);
  void ScrollToStart() { SetOffset(0); }
  /// Scrolls just far enough to show a widget under the content.
  void Reveal(const Widget& widget);
  /// Destroys every row and goes back to the start.
  void Clear();

  /// Of the content along the axis, in design pixels a second, rightward or upward.
  float velocity = 0;
  /// The content has no ends, and no scroll bar.
  bool unbounded = false;
  /// Called in each frame in which the content has moved.
  std::function<void()> on_scroll;

  void OnCreated() override;
  void OnDisabled() override;
  void LateUpdate() override;
  void OnGrab(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  int axis() const { return static_cast<int>(axis_); }
  /// The sign of the content's movement when the offset grows.
  float direction() const { return axis_ == Axis::Y ? 1 : -1; }
  /// How far the view is from the start of the content.
  float offset() const;
  float range() const;
  float Overshoot(float offset) const;
  void MoveContent(float offset);
  void SetOffset(float offset);
  void Coast(float seconds);
  void ApplyLayout() const;

  Axis axis_;
  Handle<Widget> content_;
  bool dragging_ = false;
  /// Where the finger would have the content if nothing held it back.
  float pulled_offset_ = 0;
  float last_offset_ = 0;
};

}  // namespace cd
