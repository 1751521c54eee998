// Everything about one owned concept, as the detail view and the awakening screen show it.
#pragma once

#include <vector>

#include "home/home_controller.h"
#include "home/widgets/concept_icon.h"

namespace cd::collection {

class ConceptSheet {
 public:
  static constexpr Vec2 kSize{476, 596};

  ConceptSheet(Parent parent, Vec2 corner, home::HomeController& home);

  void Show(ConceptRef shown);
  void ShowLock();
  const ConceptRef& card() const { return card_; }
  const home::ConceptCard& picture() const { return picture_; }

  /// The server has locked or unlocked the card.
  Action on_lock;

 private:
  void AddRangeGrid(Area area);
  void ShowRange();
  void ShowBonuses();
  Routine ConceptDetailLockLoad(ConceptRef card);

  Services& services_;
  ConceptRef card_;
  Node& root_;
  home::ConceptCard picture_;
  Text& title_;
  Text& kind_;
  Text& uses_;
  Text& range_;
  Text& explain_;
  Node& bonuses_;
  Image& lock_;
  std::vector<Image*> pips_;
  std::vector<Box*> grid_;
};

}  // namespace cd::collection
