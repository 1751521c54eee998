// The screen on which souls are spent on a character's levels.
#pragma once

#include "collection/cards/shared_panels.h"
#include "home/widgets/character_panel.h"

namespace cd::collection {

class LevelUpScreen : Screen {
 public:
  /// `on_back` is called when the screen has closed.
  LevelUpScreen(SharedPanels& shared, Action on_back);

  void CharacterStrengthDetail(CharacterRef character);

 private:
  /// Changes the pending levels, if the souls pay for the result.
  void LevelUp(int step);
  void ShowPreview();
  void CheckLevelPlusMinus();
  int affordable() const;
  Routine LevelUpConfirmLoad();
  void EndLesson();

  Node& root_;
  Node& sheet_;
  home::CharacterSummary summary_;
  Text& hp_after_;
  Text& atk_after_;
  ScrollView& skills_;
  Node& preview_;
  Text& level_now_;
  Text& level_arrow_;
  Text& level_after_;
  Text& next_cost_;
  Text& souls_;
  Text& souls_arrow_;
  Text& souls_left_;
  Button& minus_;
  Button& plus_;
  Button& confirm_;
  Flourish& effect_;

  CharacterRef character_;
  int level_up_ = 0;
};

}  // namespace cd::collection
