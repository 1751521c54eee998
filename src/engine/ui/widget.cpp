/*
 * Computes where a widget stands in its parent, and carries a change of size down to the widgets
 * below it. Place turns a top-left, y-down area into anchors, a size and a node position, while
 * area() works the same sums backwards. Size and pivot changes pass through Reshape, which moves
 * and resizes the nearest widgets below by their anchors; their own SetSize then continues the
 * walk.
 */
#include "engine/ui/widget.h"

namespace cd {
namespace {

Vec2 PointIn(const Bounds& bounds, Vec2 share) { return bounds.min + bounds.size() * share; }

template <typename Visit>
void ForEachChildWidget(const Node& node, Visit visit) {
  for (Node& child : node.children()) {
    if (Widget* widget = child.Get<Widget>()) {
      visit(*widget);
    } else {
      ForEachChildWidget(child, visit);
    }
  }
}

}  // namespace

// With a parent 500 wide, x = 16 and w = -16 give a width of 500 - 16 - 16 = 468. The final
// position is that of the pivot, hence the size times pivot_ added to the bottom-left corner.
void Widget::Place(Area area) {
  const Bounds parent = ParentBounds();
  const Vec2 size(area.w > 0 ? area.w : parent.size().x - area.x + area.w,
                  area.h > 0 ? area.h : parent.size().y - area.y + area.h);
  // A fixed width holds to the left edge and a fixed height to the top one; a stretched side has
  // its two anchors on opposite edges, so it grows with the parent.
  SetAnchors({0, area.h > 0 ? 1 : 0}, {area.w > 0 ? 0 : 1, 1});
  SetSize(size);
  MoveTo(Vec2(parent.min.x + area.x, parent.max.y - area.y - size.y) + size * pivot_);
}

Area Widget::area() const {
  const Bounds parent = ParentBounds();
  const Vec2 corner = Vec2(node().local_position()) + local_bounds().min;
  return {corner.x - parent.min.x, parent.max.y - corner.y - size_.y, size_.x, size_.y};
}

void Widget::SetSize(Vec2 size) { Reshape(size, pivot_); }

void Widget::SetPivot(Vec2 pivot) {
  // Must come before Reshape, which overwrites the old pivot that this difference needs. Going
  // from pivot 0.5 to 0 at width 100 moves the node by -50, and Reshape then shifts the children
  // by +50, so they stay put as well.
  MoveTo(Vec2(node().local_position()) + (pivot - pivot_) * size_);
  Reshape(size_, pivot);
}

void Widget::SetAnchors(Vec2 min, Vec2 max) {
  anchor_min_ = min;
  anchor_max_ = max;
}

Vec2 Widget::anchored_position() const { return Vec2(node().local_position()) - AnchorPoint(); }

void Widget::SetAnchoredPosition(Vec2 position) { MoveTo(AnchorPoint() + position); }

Bounds Widget::ScreenBounds() const {
  const Bounds local = local_bounds();
  // Starts inside out, so that the first corner sets both ends. Taking four corners keeps the box
  // right for a turned node.
  Bounds screen{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 corner = UiToScreen(node().world_matrix() * Vec4(PointIn(local, share), 0, 1));
    screen = {glm::min(screen.min, corner), glm::max(screen.max, corner)};
  }
  return screen;
}

Vec2 Widget::ScreenToLocal(Vec2 point) const {
  const Mat4& world = node().world_matrix();
  return glm::inverse(glm::mat2(Vec2(world[0]), Vec2(world[1]))) * (Vec2(ScreenToUi(point)) - Vec2(world[3]));
}

Bounds Widget::ParentBounds() const {
  const Widget* parent = node().parent() ? node().parent()->GetInParents<Widget>() : nullptr;
  return parent ? parent->local_bounds() : Bounds{-kDesignSize / 2.0f, kDesignSize / 2.0f};
}

// Between two different anchors the pivot picks the point: anchors 0 and 1 with pivot 0.5 give the
// parent's middle.
Vec2 Widget::AnchorPoint() const { return PointIn(ParentBounds(), glm::mix(anchor_min_, anchor_max_, pivot_)); }

void Widget::MoveTo(Vec2 position) { node().SetLocalPosition({position, node().local_position().z}); }

void Widget::Reshape(Vec2 size, Vec2 pivot) {
  // Also ends the walk early: a child whose size did not change has nothing to pass on.
  if (size == size_ && pivot == pivot_) return;
  const Bounds before = local_bounds();
  size_ = size;
  pivot_ = pivot;
  const Bounds after = local_bounds();
  ForEachChildWidget(node(), [&](Widget& child) {
    // With a centred pivot, a width going from 100 to 140 moves the edges by -20 and +20. A child
    // anchored 0 to 1 with pivot 0.5 stays and grows by 40; one anchored at 0 alone moves by -20
    // and keeps its width.
    const Vec2 low = PointIn(after, child.anchor_min_) - PointIn(before, child.anchor_min_);
    const Vec2 high = PointIn(after, child.anchor_max_) - PointIn(before, child.anchor_max_);
    child.MoveTo(Vec2(child.node().local_position()) + glm::mix(low, high, child.pivot_));
    child.SetSize(child.size_ + high - low);
  });
}

Widget& AddWidget(Node& parent, std::string name, Area area) {
  return parent.AddChild(std::move(name)).Add<Widget>(area);
}

Widget& WidgetOf(Node& node) {
  Widget* widget = node.Get<Widget>();
  return widget ? *widget : node.Add<Widget>();
}

}  // namespace cd
