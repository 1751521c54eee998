// Small components for long lists: asking for more rows, sparing hidden ones, and the row of a log.
#pragma once

#include "ui/list_button.h"

namespace cd {

/// Goes on a vertical scroll view. Each pull past the bottom asks for more rows once.
class ScrollControll : public Component, public DragHandler {
 public:
  enum class ScrollState { Wait, BeginDrag };

  /// Nothing is asked while `nowload`, which must outlive it, is set.
  ScrollControll(const bool& nowload, Action message) : nowload_(nowload), message_(std::move(message)) {}

  void OnCreated() override;
  void OnEnabled() override;
  void OnBeginDrag(const PointerEvent&) override { state_ = ScrollState::BeginDrag; }

 private:
  void OnChangedScrollPosition(ScrollView& scroll);

  const bool& nowload_;
  Action message_;
  bool load_ = false;
  ScrollState state_ = ScrollState::Wait;
};

/// Goes on a scroll view whose rows can be held. The end of a drag disarms the button that last asked about it.
class LongPressScroll : public Component, public DragHandler {
 public:
  /// Whether the list is being dragged.
  bool CheckPressedStill(LongPressButton& button);

  void OnBeginDrag(const PointerEvent&) override { isDrag_ = true; }
  void OnEndDrag(const PointerEvent& event) override;

 private:
  bool isDrag_ = false;
  Handle<LongPressButton> pressedButton_;
};

/// Switches a row's graphics off while the row stands outside a band of the interface's world.
class ScrollMesh : public Component {
 public:
  ScrollMesh(float under_y, float top_y) : under_y_(under_y), top_y_(top_y) {}

  void Update() override;
  void MeshOnOff(bool on) const;

 private:
  float under_y_;
  float top_y_;
  bool onoff_ = false;
};

/// One row of a message log, as tall as its text.
struct TalkItem {
  Node& MessageFrame;
  Text& Message;
};
TalkItem AddTalkItem(ScrollView& log, std::string message);

}  // namespace cd
