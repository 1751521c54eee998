/*
 * Gives the tutorial's lessons, picked by how many enemies the floor still lists. With 3 left, a
 * chain starts in which each dialog's callback opens the next: TeachKinds, then TeachUses, then
 * TeachTurning. The hint widgets are handed along the same way, one lesson switching off what an
 * earlier one switched on.
 */
#include "dungeon/floors/kill_hints.h"

#include "dungeon/play/vitals.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

constexpr int kLessonUses = 15;

void TeachPlayingCards(GameController& game) {
  game.touch.tutorial_next = {};
  ConceptMp(game, 0, kLessonUses);
  ResetOrder(game);
  game.services.dialogs.ShowSystemDialog(
      {"概念を使って敵を攻撃しましょう。",
       "装備概念以外の概念は発動条件を満たしていれば、上にスワイプして発動することができます。",
       "概念「ジャンプ・ダイブ」で離れた敵を攻撃しましょう。"},
      [&game] { game.battle_ui.swipe_hint->SetActive(true); });
}

void TeachTurning(GameController& game) {
  game.battle_ui.uses_hint->SetActive(false);
  game.battle_ui.drag_hint->SetActive(true);
  game.services.dialogs.ShowSystemDialog({"概念での攻撃方向を調整したい場合にはキャラクターの上に指を置き、"
                                          "向きたい方向になぞることで素早く向きを変更することができます。"},
                                         [&game] { game.battle_ui.drag_hint->SetActive(false); });
}

void TeachUses(GameController& game) {
  game.battle_ui.uses_hint->SetActive(true);
  game.services.dialogs.ShowSystemDialog(
      {"概念の左上の数字はダンジョン内での残り使用回数です。\n"
       "使用する度に1ずつ減り、0になると使用できなくなります。"},
      [&game] { TeachTurning(game); }, /*raised=*/true);
}

void TeachKinds(GameController& game) {
  ResetOrder(game);
  // Ends the swipe hint that the callback in TeachPlayingCards switched on.
  game.battle_ui.swipe_hint->SetActive(false);
  game.services.dialogs.ShowSystemDialog(
      {"概念には発動して使う\n「攻撃」「回復」「特殊」\n装備しているだけで効果を得られる\n「装備」の4種類があります。"},
      [&game] { TeachUses(game); });
}

void TeachChests(GameController& game) {
  ResetOrder(game);
  game.services.dialogs.ShowSystemDialog({"ダンジョン内にはソウルや概念が入った宝箱が落ちていることがあります。",
                                          "近づいた状態で攻撃すると宝箱を取得できます。",
                                          "ソウル以外の取得した宝箱の中身はクエストクリア時に分かります。"});
}

}  // namespace

// Counts of 2 and 1 show nothing. The chest lesson also asks for now_floor to be 1, since another
// floor may be emptied too; the other two lessons go by the count alone.
void ShowKillHint(GameController& game) {
  const std::size_t left = game.floor().enemies.size();
  if (left == 4) TeachPlayingCards(game);
  if (left == 3) TeachKinds(game);
  if (left == 0 && game.progress.now_floor == 1) TeachChests(game);
}

}  // namespace cd::dungeon
