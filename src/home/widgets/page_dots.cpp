/*
 * Builds a row of equal dots and marks one by colour and size.
 */
#include "home/widgets/page_dots.h"

namespace cd::home {

// Pages count from 0; one outside the row leaves every dot small and plain.
void PageDots::Select(int page) const {
  constexpr Color kSelected{1.0f, 1.0f, 0.6f};
  for (int index = 0; Node & dot : row.children()) {
    const bool selected = index++ == page;
    dot.Get<Box>()->color = selected ? kSelected : Color();
    // The two colours alone are hard to tell apart.
    dot.SetLocalScale(selected ? 1.0f : 0.55f);
  }
}

PageDots AddPageDots(Parent parent, float y, int count) {
  Node& row = AddStack(parent, "Dots", {0, y, 0, 18}, {.columns = LayoutRules::kOneRow, .spacing = 8, .fit = false});
  // Until the first `Select` all dots have full size and none stands out.
  for (int dot = 0; dot < count; ++dot) AddShape(row, {0, 0, 16, 16}, Color());
  return {row};
}

}  // namespace cd::home
