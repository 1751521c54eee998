/*
 * Puts the battle display and a bridge for app events on the controller's node, and the follower
 * on the rig. BuildBattleDisplay must run first, since the other two functions use the components
 * it adds.
 */
#include "dungeon/play/battle_display.h"

#include "dungeon/play/battle_view.h"
#include "dungeon/play/quest_snapshot.h"
#include "dungeon/play/tap_input.h"

namespace cd::dungeon {
namespace {

/// Brings the quest what comes from outside it: touches, and the app's pause and end.
class QuestEvents : public Component {
 public:
  explicit QuestEvents(GameController& game) : game_(game) {}

  void Update() override { TakeTouches(game_); }
  void OnPause() override { SuspendQuest(game_); }
  void OnResume() override { SaveQuest(game_); }
  void OnQuit() override { SuspendQuest(game_); }
  // The time scale belongs to the engine and would outlast the quest, so a speed-up or slow motion
  // still running is undone here.
  void OnDestroyed() override { engine().time().scale = 1.0f; }

 private:
  GameController& game_;
};

}  // namespace

void BuildBattleDisplay(GameController& game) {
  game.scene.player_box->Add<PlayerBox>();
  game.display = game.node().Add<BattleDisplay>(game);
  game.node().Add<QuestEvents>(game);
}

void FollowPlayer(GameController& game) { game.scene.player_box->Get<PlayerBox>()->SetPlayer(*game.floor().key); }

void ExplainText(GameController& game, bool shown) { game.display->ExplainText(shown); }

}  // namespace cd::dungeon
