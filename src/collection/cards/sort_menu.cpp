/*
 * Offers the sort orders in a modal and keeps the chosen one in the save data, from which `order`
 * reads it anew each time. SortMenu stores the caller's action and opens the modal; SortSelect
 * closes it and, if the order differs, saves it and schedules that action.
 */
#include "collection/cards/sort_menu.h"

namespace cd::collection {

SortPanel::SortPanel(home::HomeController& home)
    : home_(home),
      modal_(
          AddModal(home.modal_layer(), "SortMenu", {380, 440}, "並び替え", [this] { modal_.root.SetActive(false); })) {
  for (int index = 0; index < kSortOrderCount; ++index) {
    // The orders must be numbered from 0 without gaps, as SortMenu also matches buttons to them by
    // position.
    const auto option = static_cast<ConceptSortOrder>(index);
    options_.push_back(&AddButton(modal_.panel, {40, 90 + index * 66, -40, theme::kButtonHeight},
                                  std::string(sort_type_string(option)), [this, option] { SortSelect(option); },
                                  {.style = ButtonStyle::Secondary, .name = fmt::format("Sort{}", index)}));
  }
}

ConceptSortOrder SortPanel::order() const {
  return home_.services.data.save().Load<ConceptSortOrder>(save_sort).value_or(ConceptSortOrder::ById);
}

void SortPanel::SortMenu(Action call) {
  call_sort_ = std::move(call);
  modal_.root.SetActive(true);
  for (int index = 0; Button * option : options_)
    option->label()->color = index++ == std::to_underlying(order()) ? Color(0, 1, 0) : Color();
}

void SortPanel::SortSelect(ConceptSortOrder chosen) {
  modal_.root.SetActive(false);
  if (chosen == order()) return;
  // Saved before the action is scheduled, so that a rebuild finds the new order.
  home_.services.data.save().Save(save_sort, chosen);
  home_.After(0, call_sort_);
}

}  // namespace cd::collection
