/*
 * Hooks into scroll views and their rows: it watches the position to ask for more, ties a held
 * button to the drag of its list, and hides rows that leave a band. The flags here turn states
 * that last many frames into single calls.
 */
#include "ui/scroll_helpers.h"

namespace cd {

void ScrollControll::OnCreated() {
  ScrollView& scroll = *node().Get<ScrollView>();
  scroll.on_scroll = [this, &scroll] { OnChangedScrollPosition(scroll); };
}

void ScrollControll::OnEnabled() {
  state_ = ScrollState::Wait;
  load_ = false;
}

void ScrollControll::OnChangedScrollPosition(ScrollView& scroll) {
  // Until the first drag after it is enabled, the list is held at its start.
  if (state_ == ScrollState::Wait) scroll.ScrollToStart();
  const float position = scroll.normalized_position();
  if (load_) {
    // Stays set until the position is above 0 again. Positions of -0.1, -0.05 and 0 thus ask once;
    // after 0.1 the next pull asks again.
    load_ = position <= 0;
  } else if (message_ && !nowload_ && position < 0) {
    load_ = true;
    message_();
  }
}

bool LongPressScroll::CheckPressedStill(LongPressButton& button) {
  pressedButton_ = button;
  return isDrag_;
}

void LongPressScroll::OnEndDrag(const PointerEvent&) {
  isDrag_ = false;
  if (const Handle<LongPressButton> button = std::exchange(pressedButton_, nullptr)) button->EndPress();
}

void ScrollMesh::Update() {
  const float y = node().position().y;
  const bool inside = y > under_y_ && y < top_y_;
  // The graphics are walked only in a frame in which the row enters or leaves the band.
  if (std::exchange(onoff_, inside) != inside) MeshOnOff(inside);
}

void ScrollMesh::MeshOnOff(bool on) const {
  node().ForEach<Graphic>([on](Graphic& graphic) { graphic.SetEnabled(on); });
}

TalkItem AddTalkItem(ScrollView& log, std::string message) {
  constexpr float kPadding = 10;
  Node& frame = AddPanel(log.content(), {4, 0, -4, 2 * kPadding}, PanelStyle::Inset, "TalkItem");
  Text& text = AddLabel(frame, {12, kPadding, -12, 1}, std::move(message), {.size = 18, .align = Align::TopLeft});
  // The height of 1 is just a start; the text takes the height its wording needs, and the layout
  // pads it above and below.
  text.GrowWithText();
  frame.Add<Layout>(LayoutRules{.padding{0, kPadding}});
  return {frame, text};
}

}  // namespace cd
