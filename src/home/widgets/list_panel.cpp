/*
 * Builds a title bar with a scroll list under it, and rows for such lists with an emblem, a
 * heading and an arrow.
 */
#include "home/widgets/list_panel.h"

namespace cd::home {

// Do not use a row from `AddTitledRow` after this, as the list drops its rows.
void ListPanel::Reset(std::string new_title) const {
  title.SetText(std::move(new_title));
  list.Clear();
}

ListPanel AddListPanel(Node& panel, Action back) {
  return {panel, AddTitleBar(panel, {}, std::move(back)), AddScrollList(panel, {16, 68, -16, -4})};
}

Button& AddTitledRow(Node& list, TexturePtr emblem, bool mirrored, std::string title, Action select, UiSound sound) {
  Button& row = AddRow(list, 96, std::move(select), sound);
  AddPicture(row, {14, 12, 72, 72}, std::move(emblem)).node().SetLocalScale({mirrored ? -1 : 1, 1, 1});
  AddHeading(row, {100, 26, -50, 44}, std::move(title), theme::kLarge, Align::Left);
  AddIcon(row, {452, 30, 40, 40}, Icon::Forward);
  return row;
}

}  // namespace cd::home
