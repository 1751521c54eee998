// The layout of the party editor and of the list from which its leader is chosen.
#pragma once

#include <vector>

#include "home/home_controller.h"
#include "home/widgets/character_panel.h"
#include "home/widgets/concept_icon.h"

namespace cd::collection {

struct PartyView {
  struct Slot {
    Button& button;
    home::ConceptIcon icon;
    Node& select_frame;
  };

  Node& editor;
  Text& title;
  Button& previous;
  Button& next;
  std::vector<Button*> party_tabs;
  Button& leader_button;
  home::CharacterSummary leader;
  std::vector<Slot> slots;
  Button& sort;
  Button& confirm;
  ScrollView& cards;
  Node& chooser;
  ScrollView& leaders;
};
PartyView BuildPartyView(home::HomeController& home);

/// The list's first cell, which empties a slot. Returns its selection frame.
Node& AddRemoveEntry(Node& content, Action on_tap);

}  // namespace cd::collection
