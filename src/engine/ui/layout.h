// Lines up a widget's shown children in child order, and makes the widget as long as they need.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace cd {

struct LayoutRules {
  static constexpr int kOneRow = 0;

  /// 1 makes a list and more a grid, whose columns share the width; `kOneRow` puts all side by side.
  int columns = 1;
  float spacing = 0;
  /// At the sides (x) and at the top and bottom (y).
  Vec2 padding{0};
  /// The widget's height (a row's width) follows the children. Without it a row is centred in the widget.
  bool fit = true;
};

/// Children keep their own sizes and are centred in their places. They are moved only when one of them has come, gone
/// or changed size, at the end of that frame.
class Layout : public Component {
 public:
  explicit Layout(const LayoutRules& rules = {}) : rules_(rules) {}

  /// Does at once what the end of the frame would do.
  void Apply();
  void LateUpdate() override { Apply(); }

 private:
  struct Item {
    bool operator==(const Item&) const = default;

    Handle<Widget> widget;
    Vec2 size;
  };

  void ArrangeRow(Widget& frame) const;
  void ArrangeGrid(Widget& frame) const;

  LayoutRules rules_;
  std::vector<Item> items_;
};

}  // namespace cd
