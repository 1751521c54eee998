// The screen on which a concept is awakened with another copy of itself.
#pragma once

#include "collection/cards/concept_list.h"
#include "collection/strength/strength_views.h"

namespace cd::collection {

class AwakeningScreen : Screen {
 public:
  /// `on_back` is called when the screen has closed.
  AwakeningScreen(SharedPanels& shared, Action on_back);

  void ConceptStrengthDetail(ConceptRef card);
  /// Moves the tutorial on to the party lesson, saying `last_words` first if there are any.
  void EndLesson(const std::vector<std::string>& last_words = {});

 private:
  void ConceptMaterialList();
  void ConceptMaterial(const ConceptRef& material);
  Routine ConceptAwakeLoad(int material_id);

  AwakeningView view_;
  ConceptSheet sheet_;
  ConceptList materials_;
};

}  // namespace cd::collection
