/*
 * Collects the active children that have a widget, with their sizes, and rearranges only when that
 * list differs from the stored one. The row and grid passes read the stored list, and resize the
 * frame before they read its bounds.
 */
#include "engine/ui/layout.h"

namespace cd {
namespace {

void CentreAt(Widget& widget, Vec2 centre) {
  widget.node().SetLocalPosition({centre - widget.local_bounds().center(), 0});
}

}  // namespace

void Layout::Apply() {
  std::vector<Item> items;
  items.reserve(items_.size());
  for (Node& child : node().children()) {
    Widget* widget = child.active() && !child.doomed() ? child.Get<Widget>() : nullptr;
    if (!widget) continue;
    // An inner layout goes first, since it may change the size that is read next.
    if (Layout* inner = child.Get<Layout>()) inner->Apply();
    items.push_back({widget, widget->size()});
  }
  // A layout that has never had a shown child returns here, and its frame keeps its size.
  if (items == items_) return;
  items_ = std::move(items);

  Widget& frame = WidgetOf(node());
  if (rules_.fit) frame.SetPivot({0, 1});
  if (rules_.columns == LayoutRules::kOneRow) {
    ArrangeRow(frame);
  } else {
    ArrangeGrid(frame);
  }
}

void Layout::ArrangeRow(Widget& frame) const {
  // Starting one gap short makes up for the gap added after the last child: widths 30 and 50 with
  // spacing 10 give 90.
  float width = items_.empty() ? 0 : -rules_.spacing;
  for (const Item& item : items_) width += item.size.x + rules_.spacing;
  if (rules_.fit) frame.SetSize({width + 2 * rules_.padding.x, frame.size().y});

  const Vec2 middle = frame.local_bounds().center();
  float left = middle.x - width / 2;
  for (const Item& item : items_) {
    CentreAt(*item.widget, {left + item.size.x / 2, middle.y});
    left += item.size.x + rules_.spacing;
  }
}

void Layout::ArrangeGrid(Widget& frame) const {
  const auto columns = static_cast<std::size_t>(rules_.columns);
  // Rounds up, so 7 children in 3 columns get 3 rows.
  std::vector<float> heights((items_.size() + columns - 1) / columns);
  for (std::size_t i = 0; i < items_.size(); ++i)
    heights[i / columns] = std::max(heights[i / columns], items_[i].size.y);
  float height = heights.empty() ? 0 : -rules_.spacing;
  for (const float row : heights) height += row + rules_.spacing;
  if (rules_.fit) frame.SetSize({frame.size().x, height + 2 * rules_.padding.y});

  const Bounds bounds = frame.local_bounds();
  // One column with its gap: 300 wide with padding 10, spacing 20 and 3 columns gives 100, of
  // which 80 is the column.
  const float pitch = (bounds.size().x - 2 * rules_.padding.x + rules_.spacing) / static_cast<float>(columns);
  float top = bounds.max.y - rules_.padding.y;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const float left = bounds.min.x + rules_.padding.x + pitch * static_cast<float>(i % columns);
    CentreAt(*items_[i].widget, {left + (pitch - rules_.spacing) / 2, top - heights[i / columns] / 2});
    if (i % columns == columns - 1) top -= heights[i / columns] + rules_.spacing;
  }
}

}  // namespace cd
