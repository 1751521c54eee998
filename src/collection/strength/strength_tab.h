// The tab in which characters and concepts are grown: two lists, each of which leads to a screen of its own.
#pragma once

#include "collection/strength/awakening_screen.h"
#include "collection/strength/level_up_screen.h"

namespace cd::collection {

class StrengthTab : public home::Tab, Screen {
 public:
  StrengthTab(home::HomeController& home, SharedPanels& shared);

  void Open() override { Strength(); }

 private:
  void Strength();
  void ShowSubTab(bool concepts);

  void CharacterStrengthList();
  void CharacterStrengthListSet();
  void OpenCharacter(const CharacterRef& character);
  void LeaveCharacter();

  void ConceptStrengthList();
  void ConceptStrengthListSet();
  void ConceptStrengthReload();
  void OpenConcept(const ConceptRef& card);

  StrengthListsView view_;
  ConceptList concepts_;
  LevelUpScreen level_up_;
  AwakeningScreen awakening_;
};

}  // namespace cd::collection
