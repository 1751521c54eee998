/*
 * Takes the player from a finished floor to the next, or to the end of the quest. FloorUp stops
 * whatever still runs, settles the buffs and the turn, raises now_floor and starts FloorAnim. That
 * routine closes the curtain, swaps the floors behind it, presents a boss if there is one, then
 * gives the blessings, saves and at last accepts input. From FloorUp until the swap, now_floor
 * already names the new floor while game.floor() is still the old one, so the order of these steps
 * matters.
 */
#include "dungeon/play/floor_change.h"

#include "dungeon/actors/presence.h"
#include "dungeon/combat/concept_buttons.h"
#include "dungeon/combat/player_status.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/floor_switch.h"
#include "dungeon/floors/visibility.h"
#include "dungeon/play/battle_view.h"
#include "dungeon/play/blessings.h"
#include "dungeon/play/camera_rig.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/player_motion.h"
#include "dungeon/play/player_step.h"
#include "dungeon/play/quest_clear.h"
#include "dungeon/play/quest_snapshot.h"
#include "dungeon/play/quest_talk.h"
#include "dungeon/play/tap_input.h"
#include "dungeon/play/turn_sequencer.h"
#include "dungeon/play/tutorial.h"
#include "dungeon/play/vitals.h"
#include "engine/render/camera.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

constexpr int kLastQuest = 100;
constexpr int kLastDungeonTrack = 100;
constexpr Vec3 kLastLightPosition{25.0f, 6.9f, -18.3f};
constexpr float kBossFieldOfView = 15.0f;

void ShowHpBars(const GameController& game, bool shown) {
  for (Enemy* enemy : game.floor().enemies) InFloor(*enemy, shown);
}

/// The last boss makes its floor out of nothing.
Routine RevealLastBoss(GameController& game) {
  FloorController& floor = game.floor();
  for (Masu& masu : floor.masus) masu.MeshOnOff(false);
  // The first enemy is the boss and stays visible while the rest is hidden; PanToBoss relies on
  // the same order.
  for (Enemy* enemy : floor.enemies | std::views::drop(1)) MeshOnOff(*enemy, false);
  for (SpecialObject* object : floor.sp_objs) MeshOnOff(*object, false);
  PanCamera(game, {camera_first_pos.x, camera_first_pos.y, -10.0f}, 1.0f);
  co_await Seconds(1.5f);
  const Handle<Node> light = EffectOn(game, Effect::LastLight, kLastLightPosition);
  co_await Seconds(1.0f);
  AllMeshOn(game);
  co_await Seconds(1.0f);
  Destroy(light);
  // The camera is sent home by the dialog's callback, not by the end of this routine.
  game.services.dialogs.ShowCharaDialog(
      "vm",
      {"エリアの創造…\nモンスターの召喚…？\nこれはまるで…", "そんな…まさか！", "この光は「あの男自身」でございます！"},
      [&game] { RestCamera(game); });
}

Routine PanToBoss(GameController& game) {
  const FloorController& floor = game.floor();
  if (floor.enemies.empty()) co_return;
  const Enemy& boss = *floor.enemies.front();
  Camera& camera = *game.scene.main_camera;
  AllMeshOn(game);
  ShowHpBars(game, false);
  // The camera's place is relative to the rig on the player, so the way from the player to the
  // boss is added to its usual place, and it looks at the boss from the usual angle.
  PanCamera(game, camera_first_pos + WorldPosition(boss.pos() - floor.pos()) + Vec3(0.0f, 0.0f, 1.0f), 1.0f);
  co_await Seconds(1.0f);
  // Awaited, so the name appears when the zoom has finished.
  co_await TweenFloat(game, camera.field_of_view, kBossFieldOfView, 1.0f,
                      [&camera](float angle) { camera.field_of_view = angle; });
  game.display->ShowBossName(game.data.enemy_name(boss.enemy_id));
  co_await Seconds(2.0f);
  game.display->ShowBossName({});
  RestCamera(game);
  ShowHpBars(game, true);
  RemarkOnBoss(game);
}

void SwitchFloors(GameController& game, bool boss_floor) {
  MessageLog(game, "");
  game.display->ResetEye();
  PlayFloorMusic(game);
  if (boss_floor || (game.on_last_floor() && game.rules.Has(GimmickId::SpecialFloor))) game.rules.enemy_pop_turn = 0;
  // FloorUp has already raised now_floor, so the floor being left is one below it: going from 2 to
  // 3, this takes 2 and the next call 3.
  SetFloorInfo(game, game.progress.now_floor - 1);
  GetFloorInfo(game, game.progress.now_floor);
  game.turn.input_ok = false;
  game.autoplay.auto_route_direction = DirectionCode::None;
  FacePlayer(game, boss_floor ? DirectionCode::Up : DirectionCode::Down);
}

Routine FloorAnim(GameController& game) {
  const bool boss_floor = game.on_last_floor() && game.rules.Has(GimmickId::BossFloor);
  const CurtainView& curtain = game.display->curtain();
  co_await curtain.Close(game);
  // Runs once the curtain has closed completely, so the change of floors is not seen. The title
  // then stays up for two seconds before it opens.
  SwitchFloors(game, boss_floor);
  curtain.Announce(game.data.dungeon_info.title,
                   fmt::format("STAGE {}/{}", game.progress.now_floor + 1, game.floor_count()));
  co_await Seconds(2.0f);

  curtain.Open();
  SetHp(game, 0);
  PlayerBadStatusEffectAll(game);
  TeachFloor(game);
  if (boss_floor) {
    game.display->ShowHud(false);
    co_await (game.data.dungeon_info.id == kLastQuest ? RevealLastBoss(game) : PanToBoss(game));
    game.display->ShowHud(true);
  }
  RemarkOnFloor(game);
  BlessFloorStart(game);
  // Saved after the blessings, so that the snapshot includes what they gave, and before the player
  // can act.
  PrepareSaveQuest(game);
  game.turn.input_ok = true;
}

}  // namespace

void FloorUp(GameController& game) {
  // Must come before FloorAnim is started, which would otherwise be stopped with the other
  // routines.
  StopAllCommand(game);
  game.battle_ui.warp_overlay->SetActive(false);
  game.floor().pi->PlayAnim("wait");
  // A buff with neither turns nor uses left to count lasts for the floor and ends here; one with 3
  // turns or 5 uses goes along to the next.
  std::erase_if(game.player.status, [](const Buff& buff) { return buff.status_turn == 0 && buff.status_count == 0; });
  SetStatus(game);
  // The boss victory in EndPhaseLoad gets here without having closed its turn, so it is done here
  // too.
  CloseTurn(game);
  // Leaves before the count is raised, so now_floor still names a real floor while the quest is
  // cleared.
  if (game.on_last_floor()) return QuestClear(game);

  ++game.progress.now_floor;
  game.services.sound.PlaySE(Se::Stairs);
  // The omens belong to the old floor's actors, and game.floor() still gives that floor until
  // FloorAnim makes the switch.
  for (Enemy* enemy : game.floor().enemies) DeleteOmen(*enemy);
  for (SpecialObject* object : game.floor().sp_objs) DeleteOmen(*object);
  game.Start(FloorAnim(game));
}

// Cancels the modes that could give new commands first, then the routines that carry commands out,
// and then the player, enemies and objects one by one.
void StopAllCommand(GameController& game) {
  AutoModeCancel(game);
  ResetDirectionMode(game);
  CloseExplain(game);
  CallOffHandBacks(game);
  game.StopAllRoutines();
  HaltPlayer(game);
  for (Enemy* enemy : game.floor().enemies) StopCommand(*enemy);
  for (SpecialObject* object : game.floor().sp_objs) StopCommand(*object);
  // Set last, so that input is off whatever the calls above have done to it.
  game.turn.input_ok = false;
}

void PlayFloorMusic(const GameController& game) {
  const int track = game.rules.info_bgm.at(game.progress.now_floor);
  // Numbers above 100 are boss tracks: 103 plays "boss3", while 7 plays "dungeon7" and 100 itself
  // still "dungeon100".
  game.services.sound.PlayBGM(track > kLastDungeonTrack ? fmt::format("boss{}", track - kLastDungeonTrack)
                                                        : fmt::format("dungeon{}", track));
}

}  // namespace cd::dungeon
