// A tab's panel that is one list under a title bar, and the plain row of such lists.
#pragma once

#include "ui/theme.h"

namespace cd::home {

struct ListPanel {
  /// Empties the list and gives it a title.
  void Reset(std::string new_title) const;

  Node& root;
  Text& title;
  ScrollView& list;
};
ListPanel AddListPanel(Node& panel, Action back);

/// A title with an emblem, which neighbouring rows show `mirrored`.
Button& AddTitledRow(Node& list, TexturePtr emblem, bool mirrored, std::string title, Action select, UiSound sound);

inline void SwapPanels(Node& from, Node& to) {
  from.SetActive(false);
  to.SetActive(true);
}

}  // namespace cd::home
