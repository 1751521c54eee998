// The quest scene's boot and its two exits.
#pragma once

#include "dungeon/floors/tip_view.h"
#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Shows a tip while it checks the quest, has its layouts made and its floors built, and then opens play.
class DangeonEditorController : public Component {
 public:
  /// The controller's node starts hidden.
  explicit DangeonEditorController(GameController& game) : game_(game) {}

  void ShowMap(bool shown) { minimap_->SetActive(shown); }
  /// Leaves for the home scene.
  void FinishTest();
  /// Leaves for the story scene.
  void GoStory();

  void OnCreated() override;
  void OnStart() override;

 private:
  void ShowTip();
  Routine CreateStart();
  bool ReadQuest();
  void StartTest();
  Routine WaitCreate();
  void CompleteWait();
  void Leave(const char* scene);

  GameController& game_;
  std::optional<TipView> story_;
  Handle<Node> minimap_;
};

}  // namespace cd::dungeon
