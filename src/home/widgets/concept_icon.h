// A card's square icon with its kind, uses, level and lock: a party's slot, a list's cell.
#pragma once

#include <vector>

#include "shell/services.h"
#include "ui/theme.h"

namespace cd::home {

struct ConceptIcon {
  /// Null shows the empty slot. The lock mark follows the card.
  void Show(AssetManager& assets, const ConceptField* card) const;
  /// What `ListButton::SetOnOff` should grey.
  std::vector<Graphic*> parts() const { return {&art, &kind, &uses, &level}; }

  Node& root;
  Node& empty_mark;
  /// Everything below is on this image's node.
  Image& art;
  Image& kind;
  Text& uses;
  Text& level;
  Node& lock;
};

/// Takes no touches: put it in a tap area or a card button. From 72 to 112 wide.
ConceptIcon AddConceptIcon(Parent parent, Area area, AssetManager& assets);

/// A whole card, 5 wide to 7 high, with its uses in the socket.
struct ConceptCard {
  /// Shows the card's back until its picture is loaded, and the passive mark for 0 uses.
  void Show(AssetManager& assets, int concept_id, int use_count) const;

  Image& art;
  Text& uses;
  Node& passive_mark;
};
ConceptCard AddConceptCard(Parent parent, Area area, AssetManager& assets);

}  // namespace cd::home
