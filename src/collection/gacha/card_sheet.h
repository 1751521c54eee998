// A card just won, shown large with its title and its effect.
#pragma once

#include <span>

#include "home/widgets/concept_icon.h"
#include "shell/services.h"
#include "ui/theme.h"

namespace cd::collection {

/// Whether every owned copy of the concept is among the cards just won, whose server ids are `get_ids`.
bool IsFirstCopy(std::span<const ConceptRef> owned, int concept_id, std::span<const int> get_ids);

class CardSheet {
 public:
  /// What it needs of its panel.
  static constexpr Vec2 kSize{468, 640};

  CardSheet(Services& services, Node& panel);
  void Show(const ConceptField& card, bool is_new) const;

 private:
  Services& services_;
  Image& rays_;
  home::ConceptCard card_;
  Node& new_mark_;
  Text& title_;
  Text& effect_;
};

}  // namespace cd::collection
