// The panels that a hold on a card or a character opens.
#pragma once

#include "collection/cards/concept_sheet.h"

namespace cd::collection {

class DetailViews {
 public:
  explicit DetailViews(home::HomeController& home);

  /// `on_lock` redraws the screen below after the card's lock has changed. A swipe steps through `sequence`.
  void ConceptDetail(ConceptRef card, Action on_lock = {}, std::vector<ConceptRef> sequence = {});
  void CharacterDetail(const CharacterRef& character);

 private:
  void ConceptExpand();
  void ConceptDetailBack();
  void ConceptDetailSwipe(int step);

  home::HomeController& home_;
  Modal modal_;
  ConceptSheet sheet_;
  Node& stepper_;
  Node& expanded_;
  home::ConceptCard large_card_;
  std::vector<ConceptRef> sequence_;
};

}  // namespace cd::collection
