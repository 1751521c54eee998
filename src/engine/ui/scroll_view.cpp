/*
 * Scrolls by moving the content widget's anchored position, which is also the only record of where
 * the view stands: `offset()` reads it back with the axis's sign. While a drag lasts, `OnDrag`
 * places the content; otherwise `LateUpdate` lets `Coast` carry a fling on or spring an overshoot
 * back. Every jump goes through `SetOffset`, which also ends the fling. `content_` is filled in
 * `OnCreated`, so nothing that reads the offset or the range may run before it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace cd {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float kSpeedKept = 0.135f;
constexpr float kRestingSpeed = 4;
/// A touch on content that is faster than this only stops it.
constexpr float kCatchSpeed = 200;
/// Past its end the content follows the finger by this share, and springs back at this rate a second.
constexpr float kGive = 0.4f;
constexpr float kSpringRate = 14;
constexpr float kBarWidth = 4;
constexpr float kShortestBar = 32;

}  // namespace

void ScrollView::OnCreated() {
  Widget& view = widget();
  view.clips = true;
  content_ = AddWidget(node(), "Content", axis_ == Axis::Y ? Area(0, 0, 0, 1) : Area(0, 0, 1, 0));
  content_->SetPivot({0, 1});
}

void ScrollView::Draw(Painter& painter, const Bounds& bounds) {
  if (unbounded || axis_ != Axis::Y || range() <= 0) return;
  const float view = bounds.size().y;
  // The bar is to the view as the view is to the content: a view of 400 with a range of 400 gets a
  // bar of 200.
  const float length = std::max(kShortestBar, view * view / (view + range()));
  const float top = bounds.max.y - (view - length) * std::clamp(offset() / range(), 0.0f, 1.0f);
  painter.DrawBox({{bounds.max.x + 1, top - length}, {bounds.max.x + 1 + kBarWidth, top}}, {.radius = kBarWidth},
                  color);
}

float ScrollView::normalized_position() const {
  // Content that fits its view still has a start, and an end to be pulled past.
  const float travelled = offset() / std::max(range(), 1.0f);
  return axis_ == Axis::Y ? 1 - travelled : travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
  // The range comes from the content's size, which is stale until new rows are laid out.
  ApplyLayout();
  SetOffset(range() * (axis_ == Axis::Y ? 1 - position : position));
}

void ScrollView::Reveal(const Widget& target) {
  ApplyLayout();
  const Bounds view = widget().ScreenBounds();
  const Bounds wanted = target.ScreenBounds();
  // A target below the view gives a positive move, one above it a negative move, and one in full
  // view gives 0.
  const float move =
      std::max(view.min[axis()] - wanted.min[axis()], 0.0f) - std::max(wanted.max[axis()] - view.max[axis()], 0.0f);
  const float next = offset() + move * direction();
  if (move != 0 && !unbounded) SetOffset(next - Overshoot(next));
}

void ScrollView::Clear() {
  content().DestroyChildren();
  SetOffset(0);
}

void ScrollView::OnDisabled() {
  // A drag cut short here would otherwise leave `dragging_` set and hold off `Coast`.
  dragging_ = false;
  velocity = 0;
}

void ScrollView::LateUpdate() {
  if (!dragging_) Coast(engine().time().unscaled_delta());
  if (std::exchange(last_offset_, offset()) != offset() && on_scroll) on_scroll();
}

void ScrollView::OnGrab(const PointerEvent&) {
  if (std::abs(std::exchange(velocity, 0.0f)) > kCatchSpeed) engine().Get<PointerEvents>().CancelClick();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  // The inverse of the give in `OnDrag`, so that catching content in mid-spring does not make it
  // jump: 40 past the end becomes a pull of 100, which `OnDrag` shows as 40 again.
  pulled_offset_ = offset() + Overshoot(offset()) * (1 / kGive - 1);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float moved = event.delta[axis()];
  // With no ends nothing is held back, so the pull starts anew from where the content stands and
  // keeps any shift made since the last event.
  if (unbounded) pulled_offset_ = offset();
  pulled_offset_ += moved * direction();
  MoveContent(pulled_offset_ - Overshoot(pulled_offset_) * (1 - kGive));
  if (const float seconds = engine().time().unscaled_delta(); seconds > 0)
    velocity = Lerp(velocity, moved / seconds, 0.5f);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

float ScrollView::offset() const { return content_->anchored_position()[axis()] * direction(); }

float ScrollView::range() const { return std::max(0.0f, content_->size()[axis()] - widget().size()[axis()]); }

float ScrollView::Overshoot(float offset) const { return unbounded ? 0 : offset - std::clamp(offset, 0.0f, range()); }

void ScrollView::MoveContent(float offset) {
  Vec2 position = content_->anchored_position();
  position[axis()] = offset * direction();
  content_->SetAnchoredPosition(position);
}

void ScrollView::SetOffset(float offset) {
  velocity = 0;
  MoveContent(offset);
}

void ScrollView::Coast(float seconds) {
  const float beyond = Overshoot(offset());
  if (beyond != 0) {
    // Exponential decay takes the same course at any frame rate. It would never quite arrive, so
    // the last half pixel is dropped.
    const float left = beyond * std::exp(-kSpringRate * seconds);
    SetOffset(offset() - beyond + (std::abs(left) < 0.5f ? 0 : left));
  } else if (velocity != 0) {
    velocity = std::abs(velocity) < kRestingSpeed ? 0 : velocity * std::pow(kSpeedKept, seconds);
    MoveContent(offset() + velocity * seconds * direction());
  }
}

void ScrollView::ApplyLayout() const {
  if (Layout* layout = content().Get<Layout>()) layout->Apply();
}

}  // namespace cd
