// The rectangle that makes a node part of the user interface.
//
// The interface's world is measured in design pixels from the middle of the screen, y up. A widget's node stands at its
// pivot (its centre unless changed), so moving, scaling or turning the node, by hand or by a tween, does the same to
// the rectangle and all under it. Layout code need not know: it gives an `Area` from the parent's top-left corner.
#pragma once

#include <string>

#include "engine/core/node.h"

namespace cd {

/// From the parent's top-left corner, y down. A width or height of 0 or less reaches to that far from the parent's
/// opposite edge, and keeps doing so: `{}` fills the parent, `{16, 16, -16, -16}` leaves a margin all round.
struct Area {
  constexpr Area() = default;
  constexpr Area(auto left, auto top, auto width, auto height)
      : x(static_cast<float>(left)),
        y(static_cast<float>(top)),
        w(static_cast<float>(width)),
        h(static_cast<float>(height)) {}

  bool operator==(const Area&) const = default;

  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
};

/// A rectangle by its corners, y up.
struct Bounds {
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.0f; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Bounds Grown(float margin) const { return {min - margin, max + margin}; }
  Bounds Intersection(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  Vec2 min{0};
  Vec2 max{0};
};

inline constexpr Vec2 kDesignSize{kDesignWidth, kDesignHeight};

/// Between a screen point (a touch, `Camera::WorldToScreen`) and the interface's world.
inline Vec3 ScreenToUi(Vec2 point) { return {point - kDesignSize / 2.0f, 0}; }
inline Vec2 UiToScreen(Vec3 point) { return Vec2(point) + kDesignSize / 2.0f; }

class Widget : public Component {
 public:
  enum class Look { Normal, Pressed, Disabled };

  explicit Widget(Area area = {}) : first_area_(area) {}
  void OnCreated() override { Place(first_area_); }

  void Place(Area area);
  Area area() const;

  Vec2 size() const { return size_; }
  /// The pivot stays where it is, and the children follow their anchors.
  void SetSize(Vec2 size);

  /// (0, 0) is the bottom-left corner and (1, 1) the top-right one.
  Vec2 pivot() const { return pivot_; }
  /// The rectangle stays where it is.
  void SetPivot(Vec2 pivot);

  /// The points of the parent, given like a pivot, that the two corners follow when the parent is resized.
  void SetAnchors(Vec2 min, Vec2 max);
  /// From the anchor (at first the parent's top-left corner) to the pivot, y up.
  Vec2 anchored_position() const;
  void SetAnchoredPosition(Vec2 position);

  /// In the node's own space.
  Bounds local_bounds() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }
  /// In screen points, like a touch.
  Bounds ScreenBounds() const;
  Vec2 ScreenToLocal(Vec2 point) const;

  /// Stops touches from reaching what lies below. A widget with a pointer or drag handler does so anyway.
  bool blocks = false;
  /// Its children are drawn and touched only inside it.
  bool clips = false;
  /// Fades it together with everything under it.
  float alpha = 1;
  /// Likewise shades everything under it; a button sets this.
  Look look = Look::Normal;

 private:
  /// Plain nodes between two widgets are looked through.
  Bounds ParentBounds() const;
  Vec2 AnchorPoint() const;
  void MoveTo(Vec2 position);
  void Reshape(Vec2 size, Vec2 pivot);

  Area first_area_;
  Vec2 size_{0};
  Vec2 pivot_{0.5f};
  Vec2 anchor_min_{0, 1};
  Vec2 anchor_max_{0, 1};
};

/// A new last child of `parent` that carries a widget.
Widget& AddWidget(Node& parent, std::string name, Area area = {});

/// The node's widget; a node that has none gets one that fills its parent.
Widget& WidgetOf(Node& node);

}  // namespace cd
