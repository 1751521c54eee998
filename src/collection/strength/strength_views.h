// The layout of the growth tab: its two lists, the level-up screen, and the awakening screen with its materials.
#pragma once

#include "collection/cards/parts.h"
#include "home/home_controller.h"
#include "home/widgets/character_panel.h"

namespace cd::collection {

struct StrengthListsView {
  Node& root;
  Button& characters_tab;
  Button& concepts_tab;
  ScrollView& characters;
  Node& concept_panel;
  Button& sort;
  Text& owned_count;
  ScrollView& concepts;
};
StrengthListsView BuildStrengthListsView(home::HomeController& home);

struct LevelUpView {
  Node& root;
  home::CharacterSummary summary;
  Text& hp_after;
  Text& atk_after;
  ScrollView& skills;
  Text& level_now;
  Text& level_arrow;
  Text& level_after;
  Text& next_cost;
  Text& souls;
  Text& souls_arrow;
  Text& souls_left;
  Button& minus;
  Button& plus;
  Button& most;
  Button& confirm;
  Flourish& effect;
};
/// `on_back` is called when the screen has closed.
LevelUpView BuildLevelUpView(home::HomeController& home, Action on_back);

struct AwakeningView {
  Node& root;
  /// Is to hold the concept's sheet.
  Node& sheet;
  Button& awaken;
  Flourish& effect;
  Node& material_panel;
  ScrollView& materials;
  Node& no_material;
};
AwakeningView BuildAwakeningView(home::HomeController& home, Action on_back);

}  // namespace cd::collection
