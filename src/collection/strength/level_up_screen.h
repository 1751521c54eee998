// The screen on which souls are spent on a character's levels.
#pragma once

#include "collection/cards/shared_panels.h"
#include "collection/strength/strength_views.h"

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

  LevelUpView view_;
  CharacterRef character_;
  int level_up_ = 0;
};

}  // namespace cd::collection
