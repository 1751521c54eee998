/*
 * Runs the player's death and its outcomes: a free revival, a bought one, or the game over.
 * `PlayerDeath` sets `deathing`, shuts off input and starts `Die`, which tries the revival buffs,
 * then the skill, and otherwise leaves the player at the continue panel. Both kinds of revival
 * pass through `Revive`, which clears `deathing` and opens input again.
 */
#include "dungeon/play/player_death.h"

#include "data/replies.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/combat/player_status.h"
#include "dungeon/play/battle_view.h"
#include "dungeon/play/floor_change.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/player_motion.h"
#include "dungeon/play/quest_snapshot.h"
#include "dungeon/play/tap_input.h"
#include "dungeon/play/turn_sequencer.h"
#include "dungeon/play/vitals.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

/// With the quarters of the maximum HP that each gives back.
constexpr std::pair<StatusId, int> kRevivals[] = {
    {StatusId::Revive25, 1}, {StatusId::Revive50, 2}, {StatusId::Revive75, 3}, {StatusId::Revive100, 4}};

void Revive(GameController& game, std::int64_t hp = kFullHeal) {
  game.turn.deathing = false;
  Heal(game, hp, /*lv_bonus=*/false);
  HealBadStatus(game);
  game.floor().pi->PlayAnim("wait");
  for (Enemy* enemy : game.floor().enemies) Endphase2(*enemy);
  Discovered(game);
  SetStatus(game);
  CloseTurn(game);
  PrepareSaveQuest(game);
  // Input opens last, once the turn is closed and the save prepared.
  game.turn.input_ok = true;
}

void ReviveHeal(GameController& game, std::int64_t hp) {
  MessageLog(game, get_party_chara_name(game) + "は蘇った！");
  Revive(game, hp);
}

Routine Die(GameController& game) {
  game.services.sound.PlayCharacterVoice(get_chara_voice(game), CharaVoiceKind::GameOver);
  game.floor().pi->PlayAnim("death");
  co_await Seconds(2.0f);

  PlayerState& player = game.player;
  // The weakest buff held is used first, and a stronger one is left for a later death. With a
  // maximum of 250, `Revive50` gives 250 * 2 / 4 = 125.
  for (const auto& [buff, quarters] : kRevivals) {
    if (!player.Has(buff)) continue;
    CountStatus(game, buff);
    co_return ReviveHeal(game, player.player_hp_max * quarters / 4);
  }
  // The skill is checked first, so the single use kept in `my_revive` is spent only when the skill
  // applies.
  if (SkillCheck(game, Chara::Myarudo, 1) && !std::exchange(player.my_revive, true)) {
    MessageLog(game, get_party_chara_name(game) + "のスキル発動！");
    co_return ReviveHeal(game, 1);
  }
  game.display->continue_panel().Show(game.data);
}

Routine ContinueLoad(GameController& game) {
  DialogController& dialogs = game.services.dialogs;
  const Reply reply = co_await dialogs.Exchange(game.data.requests.revive());
  if (!reply) co_return dialogs.ErrorDialog();
  const int price = game.data.rules.prices.revive_gems;
  // A failed or refused request returns before `use_gem`, with the panel still up, so the player
  // can choose again.
  if (!IsAccepted(reply)) co_return dialogs.GemDialog(price);
  game.display->continue_panel().root.SetActive(false);
  game.data.use_gem(price);
  Revive(game);
}

void GameOver(GameController& game) {
  // Routines are halted first, so a `Die` that is still waiting can't revive the player behind the
  // game-over screen.
  StopAllCommand(game);
  game.display->ShowGameOver();
}

}  // namespace

void PlayerDeath(GameController& game) {
  // A second fatal blow during a death returns here, so the death is counted and run once.
  if (std::exchange(game.turn.deathing, true)) return;
  ++game.turn.deaths;
  game.turn.input_ok = false;
  AutoModeCancel(game);
  CallOffHandBacks(game);
  HaltPlayer(game);
  game.Start(Die(game));
}

void Continue(GameController& game) {
  game.services.dialogs.Ask(
      "確認",
      fmt::format("スカルジェム{}個を使用して\n復活します。\nよろしいですか？", game.data.rules.prices.revive_gems),
      [&game] { game.Start(ContinueLoad(game)); });
}

void Retire(GameController& game) {
  if (game.in_tutorial_quest()) return;
  // The turn goes on behind the question, and may clear the quest first.
  game.services.dialogs.Ask("リタイア確認",
                            "ダンジョン中に手に入れた\nソウルやアイテムは失われます。\nよろしいですか？", [&game] {
                              if (!game.progress.cleared) GameOver(game);
                            });
}

}  // namespace cd::dungeon
