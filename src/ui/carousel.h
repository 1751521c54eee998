// A row of cells that loops endlessly and snaps to the nearest one.
#pragma once

#include <array>
#include <functional>

#include "ui/theme.h"

namespace cd {

/// Shrinks its node as it moves away from the middle of the screen.
class ScrollSize : public Component {
 public:
  void LateUpdate() override;
};

class SelectScrollList : public ScrollView {
 public:
  using CellCallback = std::function<void(int cell)>;

  SelectScrollList() : ScrollView(Axis::X) { unbounded = true; }

  /// A new last cell, `width` wide. The first stands in the middle.
  Node& AddCell(float width);
  /// Sets it running on the cells added since it was cleared; without any it stays off.
  void ReadyContent(float width, Action call_scroll_start, CellCallback call_scroll_end,
                    CellCallback call_scroll_while);
  void OffScroll();
  /// Buttons that are shown only while it runs.
  void SetArrows(Node& previous, Node& next);
  void SetAnchoredPosition(int cell);
  /// Snaps to the cell that many places to the right.
  void Turn(int cells);

  /// The cell in the middle.
  int pos_num() const;

  /// Played as it comes to rest on another cell than the one it was moved from.
  UiSound page_sound = UiSound::None;

  void Update() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  float Num() const { return content_widget().anchored_position().x; }
  void SetNum(float x) const;
  /// The nearest cell, not wrapped.
  int Place() const;
  void SnapTo(int place);
  void Wrap() const;
  void ShowArrows() const;

  std::vector<Handle<Node>> contents_;
  std::array<Handle<Node>, 2> arrows_;
  float rect_size_ = 0;
  int left_cell_ = 0;
  bool onoff_ = false;
  bool scrolling_ = false;
  bool endscrolling_ = true;
  Tween snap_;
  Action call_scroll_start_;
  CellCallback call_scroll_end_;
  CellCallback call_scroll_while_;
};

/// A carousel with an arrow button at each side, named "Previous" and "Next", shown while it runs. Its pages turn
/// with a sound.
SelectScrollList& AddCarousel(Parent parent, Area area);

}  // namespace cd
