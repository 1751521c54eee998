/*
 * Carries a quest from its start to open play behind a tip. OnStart shows the tip and starts
 * CreateStart, which checks the quest, generates layouts unless a snapshot is resumed, and
 * activates the game's node. WaitCreate then calls Retry and waits for the shared flag `nowload`
 * to fall before the tip can be dismissed. Dismissing it leads through CompleteWait to StartPlay.
 */
#include "dungeon/floors/dangeon_editor_controller.h"

#include "data/quest_save.h"
#include "data/texts.h"
#include "dungeon/floors/minimap.h"
#include "dungeon/floors/saved_floors.h"
#include "dungeon/play/quest_setup.h"
#include "engine/core/text.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

constexpr float kLayoutDelay = 0.5f;

/// Writes every floor's layout to `Data::playdungeon`.
Routine NewCreate(GameController& game) {
  Data& data = game.data;
  // A copy, because the room count changes below while the plan keeps its own settings.
  GeneratorSettings settings = game.plan.generator;
  data.playdungeon.clear();
  data.SetCheckFrame();
  for (const FloorPlan& floor : game.plan.floors) {
    // Lets a frame pass between floors when either check asks for it, so a long quest need not be
    // generated in a single frame.
    if (data.CheckFrame() || data.FrameFull()) co_await NextFrame();
    // A designed floor is taken over as it is: it uses no random draw and does not affect the room
    // count.
    if (floor.designed()) {
      data.playdungeon.push_back(floor.map);
      continue;
    }
    const FloorLayout layout = GenerateFloor(settings, game.random());
    // Once lowered, the number of rooms stays so for the later floors.
    settings.room_count = layout.room_count;
    data.playdungeon.push_back(ToText(layout));
  }
}

}  // namespace

void DangeonEditorController::OnCreated() {
  minimap_ = AddMinimap(node(), game_);
  minimap_->SetActive(false);
  story_.emplace(AddTipView(node(), game_.services.assets));
  // Stays off until WaitCreate enables it, since completing the message starts play.
  story_->button.SetInteractable(false);
  story_->Message.CompleteWait = [this] { CompleteWait(); };
}

void DangeonEditorController::OnStart() {
  game_.services.dialogs.NowLoading(false);
  game_.services.sound.PlayBGMOnce(Bgm::Departure);
  game_.data.fromscene = FromScene::Dangeon;
  // Must be raised before CreateStart runs, as WaitCreate waits for it to be cleared.
  game_.data.nowload = true;
  // The counter outlives the scene, so each quest counts its own holds from nothing.
  game_.data.animating = 0;
  ShowTip();
  Start(CreateStart());
}

void DangeonEditorController::ShowTip() {
  const MasterTable& tips = game_.data.scenario_data;
  const int tip_count = std::min(kTipCount, static_cast<int>(tips.size()));
  // The upper bound is exclusive: with 3 tips the draw gives 0 to 2. The tutorial takes row 0.
  // With an empty table `sid` is 0 and `tip_count` is 0, so the test below catches it before any
  // row is read.
  const int sid = game_.in_tutorial_quest() ? 0 : game_.random().Int(0, tip_count);
  if (sid >= tip_count || tips[sid].size() <= ScenarioColumn::Tip) {
    story_->Message.MessageStart({});
    return;
  }
  const std::string& speaker = tips[sid][ScenarioColumn::Speaker];
  story_->portrait.sprite = game_.services.assets.Ui(speaker);
  story_->Message.MessageStart(
      Replace(tips[sid][ScenarioColumn::Tip], kRevivePriceMark, std::to_string(game_.data.rules.prices.revive_gems)));
  story_->box.SetSpeaker(get_chara_name_id(speaker));
}

Routine DangeonEditorController::CreateStart() {
  co_await Seconds(kLayoutDelay);
  // On failure the stored quest is dropped and the flag cleared here, because WaitCreate is never
  // reached; the dialog's callback leads home.
  if (!ReadQuest()) {
    ForgetQuest(game_.data);
    game_.data.nowload = false;
    game_.services.dialogs.ErrorDialog([this] { FinishTest(); });
    co_return;
  }
  // ReadQuest has set `recreate` if a snapshot is resumed, and then `playdungeon` is left as it
  // is.
  if (!game_.progress.recreate) co_await NewCreate(game_);
  StartTest();
}

void DangeonEditorController::StartTest() {
  game_.node().SetActive(true);
  Start(WaitCreate());
}

bool DangeonEditorController::ReadQuest() {
  const Data& data = game_.data;
  std::optional<QuestPlan> plan =
      PlanQuest(data.dungeon_info, data.dungeon_floors, static_cast<int>(data.enemy_data.size()));
  // Returns before anything is stored, so a failed check leaves the game's plan untouched.
  if (!plan) return false;
  game_.plan = std::move(*plan);
  if (game_.in_tutorial_quest()) AddTutorialChests(game_.plan);
  game_.rules.info_bgm = game_.plan.info_bgm;

  game_.resumed = LoadQuestSnapshot(data);
  // A snapshot that does not fit the quest is discarded and the quest starts afresh. The check
  // comes after the plan is stored, because it uses the game's floor count.
  if (game_.resumed && !CanResume(*game_.resumed, game_.floor_count())) game_.resumed.reset();
  game_.progress.recreate = game_.resumed.has_value();
  return true;
}

Routine DangeonEditorController::WaitCreate() {
  Retry(game_);
  co_await Until([this] { return !game_.data.nowload; });
  story_->button.SetInteractable(true);
  story_->caption.SetText("Tap Next");
}

void DangeonEditorController::CompleteWait() {
  story_->root.SetActive(false);
  minimap_->SetActive(true);
  StartPlay(game_);
}

void DangeonEditorController::FinishTest() { Leave(kMainScene); }

void DangeonEditorController::GoStory() { Leave(kStoryScene); }

void DangeonEditorController::Leave(const char* scene) {
  minimap_->SetActive(false);
  game_.services.dialogs.GoScene(scene);
}

}  // namespace cd::dungeon
