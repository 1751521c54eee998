// The menu in which the one order of all concept lists is chosen.
#pragma once

#include <vector>

#include "collection/rules/concept_sort.h"
#include "home/home_controller.h"

namespace cd::collection {

class SortPanel {
 public:
  explicit SortPanel(home::HomeController& home);

  ConceptSortOrder order() const;
  /// Opens the menu; `call` rebuilds the list on screen if another order is chosen.
  void SortMenu(Action call);

 private:
  void SortSelect(ConceptSortOrder chosen);

  home::HomeController& home_;
  Modal modal_;
  std::vector<Button*> options_;
  Action call_sort_;
};

}  // namespace cd::collection
