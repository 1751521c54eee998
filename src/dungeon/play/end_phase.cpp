/*
 * Closes a turn once all movement has settled: spikes strike, buffs run down, the turn is closed
 * and the quest is saved, in that order. Control then passes to auto mode, to the next step of a
 * route or back to the player, and input is switched on here just in the last case. A beaten boss
 * on the last floor skips all of this and goes straight to FloorUp.
 */
#include "dungeon/play/end_phase.h"

#include "data/data.h"
#include "dungeon/play/arrival.h"
#include "dungeon/play/auto_mode.h"
#include "dungeon/play/floor_change.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/player_step.h"
#include "dungeon/play/quest_snapshot.h"
#include "dungeon/play/tap_input.h"
#include "dungeon/play/turn_sequencer.h"
#include "dungeon/play/tutorial.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

constexpr float kVictoryTimeScale = 0.2f;
constexpr float kVictorySeconds = 2.0f;

/// False when they kill. A square that has become spikes in this very turn does not hurt yet.
bool SurviveSpikes(GameController& game) {
  const Masu& masu = *game.floor().now_masu;
  if (masu.masu_status != MasuStatus::Spikes || std::ranges::count(game.turn.changed_masu_num, masu.index) > 0)
    return true;
  MessageLog(game, "棘が刺さった！");
  return SurviveFloorBlow(game);
}

void CountBuffsDown(GameController& game) {
  std::vector<StatusId> over;
  for (Buff& buff : game.player.status) {
    // A buff at 0 turns is not counted by turns and is left alone; one at 1 ends now.
    if (buff.status_turn != 0 && --buff.status_turn == 0) over.push_back(buff.id);
  }
  // Ended after the loop, since removing a buff from the list during the walk would upset it.
  for (const StatusId id : over) EndStatus(game, id);
  SetStatus(game);
}

}  // namespace

Routine EndPhaseLoad(GameController& game) {
  const Life life(game);
  co_await Until([&game] { return game.data.wait == 0 && !game.move.moving; });
  if (life.ended()) co_return;

  if (game.rules.Has(GimmickId::BossFloor) && game.on_last_floor() && game.progress.victory_boss) {
    game.engine().time().scale = kVictoryTimeScale;
    const ScopeExit restore([&game] { game.engine().time().scale = 1.0f; });
    // Measured in real time: at a scale of 0.2, two seconds of game time would take ten.
    co_await RealSeconds(kVictorySeconds);
    co_return FloorUp(game);
  }
  if (!SurviveSpikes(game)) co_return;
  CountBuffsDown(game);
  CloseTurn(game);
  PrepareSaveQuest(game);

  // A turn may take no time at all, and auto mode would then never give the frame back.
  if (game.autoplay.automode) co_await NextFrame();
  // Asked again because auto mode may have been switched off during the frame just waited for.
  if (game.autoplay.automode) {
    if (game.autoplay.pinch_check || !InDanger(game.player)) co_return AutoModeMove(game);
    MessageLog(game, "HPが少なくなっています。オートモードを解除しました。");
    AutoModeCancel(game);
  }

  std::vector<DirectionCode>& route = game.move.direction_order;
  // The front of the route is the step just taken. Up, Up, Left becomes Up, Left, and the next
  // move is Up.
  if (!route.empty()) route.erase(route.begin());
  if (!route.empty()) co_return MoveCommand(game, route.front());

  TeachAttack(game);
  // Reached when no step follows, so the walk runs on unbroken between the steps of a route.
  if (game.floor().pi->GetAnim() == "walk") game.floor().pi->PlayAnim("wait");
  game.turn.input_ok = true;
}

}  // namespace cd::dungeon
