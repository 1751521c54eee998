/*
 * Runs the tutorial's lessons as chains of dialogs, where each follow-up waits in the callback
 * that the dialog before it runs when done. The lesson is chosen by the floor number and by how
 * many rooms `reach_room` holds. The lessons share `touch.tutorial_next`: the swing lesson sets
 * it, which locks other taps, and TeachAttack acts only on finding that value and then moves it
 * on. The callbacks keep a reference to the GameController, so it must outlive an open dialog.
 */
#include "dungeon/play/tutorial.h"

#include "dungeon/combat/concept_buttons.h"
#include "dungeon/floors/visibility.h"
#include "dungeon/play/battle_view.h"
#include "dungeon/play/camera_rig.h"
#include "dungeon/play/vitals.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

using Lines = std::vector<std::string>;

// Where the player stands on entering the second room, and where the monster is after one swing.
constexpr Point kAmbushSquare{5, 17};
// One square from kAmbushSquare, so a monster here is within reach of a concept that covers the
// eight neighbours.
constexpr Point kLuredSquare{5, 16};
/// A concept whose range is the eight neighbours.
constexpr int kNeighboursConcept = 10;
constexpr float kSurveyDepth = 60.0f;
constexpr int kLastAutoHintStep = 8;

// Clears the route before the dialog opens, so no queued squares are left to walk once the lines
// have been read.
void HostSays(GameController& game, const Lines& lines, Action then = {}) {
  ResetOrder(game);
  game.services.dialogs.ShowCharaDialog("vm", lines, std::move(then));
}

void Explain(GameController& game, const Lines& lines, Action then = {}) {
  ResetOrder(game);
  game.services.dialogs.ShowSystemDialog(lines, std::move(then));
}

/// Points at a control for as long as the lines are read.
void PointOut(GameController& game, Hint hint, const Lines& lines) {
  ResetOrder(game);
  game.display->ShowHint(hint, true);
  game.services.dialogs.ShowSystemDialog(
      lines, [&game, hint] { game.display->ShowHint(hint, false); }, /*raised=*/true);
}

/// Flies the camera to the far end of the floor, with the darkness lifted.
void BeginSurvey(GameController& game) {
  // Must be paired with EndSurvey, which the callers put in the dialog's callback; until then the
  // whole floor stays lit and the camera away from the player.
  AllMeshOn(game);
  for (Masu& masu : game.floor().masus) masu.ShadowOnOff(false);
  PanCamera(game, {camera_first_pos.x, camera_first_pos.y, kSurveyDepth}, 2.0f);
}

void EndSurvey(GameController& game) {
  RestCamera(game);
  FloorShadow(game);
}

void TeachSwing(GameController& game) {
  // Set before the dialog opens, so `TouchState::locked()` already holds while the lines are being
  // read.
  game.touch.tutorial_next = kAmbushSquare;
  Explain(game,
          {"ダンジョン内では自分が動いたり、攻撃などをすると敵も１回行動します。",
           "その場で攻撃を空振りして敵をおびき寄せましょう。"},
          [&game] {
            // This hint outlives the dialog: it stays on while the player tries the swing, and
            // TeachAttack switches it off.
            game.display->ShowHint(Hint::Player, true);
            Explain(game, {"キャラクターをタップすると向きの変更とその場での攻撃が可能です。",
                           "キャラクターをタップして表示される攻撃ボタンをタップし空振りしてみましょう。"});
          });
}

// `rooms` counts the rooms reached so far, so each lesson belongs to the order of discovery and
// not to a particular room. Counts without a branch, such as 1 or 6, say nothing.
void TeachFirstFloorRoom(GameController& game, std::size_t rooms) {
  if (rooms == 2) {
    HostSays(game,
             {"徘徊しているのはあの男が妄想によって作り出したモンスター達です。",
              "我々住人に似た形をしているのは、彼の中の我々がモチーフになっているからでしょう。",
              "ヒッヒッヒッ…\nどうぞお気遣いなく。", "心ゆくまで破壊をお楽しみください。",
              "どうせ消えてしまう夢幻と同じもの。\nその手に残る破壊の感触だけが現実です。"},
             [&game] { TeachSwing(game); });
  } else if (rooms == 3) {
    Explain(game, {"アイテムが落ちているマスに移動することでアイテムを取得できます。",
                   "アイテムには攻撃用と回復用のものがあります。", "アイテムを拾ってみましょう。"});
  } else if (rooms == 4) {
    HostSays(game, {"おっと！この数は一度に戦うには少し多いですね。",
                    "通路に戻り一対一の状況を作るのも手かと。\n過剰な自信は身を滅ぼしかねません…。"});
  } else if (rooms == 5) {
    HostSays(game, {"階段をおあがりください…。\nヒッヒッヒッ…"});
  }
}

}  // namespace

void TeachFloor(GameController& game) {
  if (!game.in_tutorial_quest()) return;
  // The survey starts before the host speaks and ends in the callback, so the far end of the floor
  // is in view for as long as the lines are.
  BeginSurvey(game);
  if (game.progress.now_floor > 0) {
    return HostSays(game,
                    {"ダンジョン最深部にある光…\nこれはあの男の妄想の\n「残滓(ざんし)」\nでございます。",
                     "これを破壊する事で、周囲の妄想世界を破壊できます。",
                     "お客様にはなるべく多く\nこの「残滓」を破壊していただきたい。"},
                    [&game] { EndSurvey(game); });
  }
  game.display->DisableAutoMode();
  HostSays(game,
           {"お客様にはダンジョンの最深部を目指していただきます。", "今回のダンジョンは２階構成のようでございますね。",
            "まずは階段のある所までお進みください…。"},
           [&game] {
             // The view is restored first, because the next lines ask the player to tap a
             // destination.
             EndSurvey(game);
             Explain(game, {"行きたい場所をタップするとそこまで移動します。", "次の部屋まで移動してみましょう。"});
           });
}

void TeachRoom(GameController& game) {
  if (!game.in_tutorial_quest()) return;
  const std::size_t rooms = game.floor().reach_room.size();
  if (game.progress.now_floor == 0) {
    TeachFirstFloorRoom(game, rooms);
  } else if (rooms == 2) {
    HostSays(game, {"あれは「あの男」のダンジョンを守るモンスターのイメージが具現化したものでございます。",
                    "あの魔法使いのような見た目のモンスターは離れた位置からでも攻撃してきます。",
                    "直線上にいると痛い目に合うので立ち回りにはお気をつけください。"});
  } else if (rooms == 3) {
    HostSays(game, {"目の前に見える光が「残滓」でございます。"});
  }
}

void TeachCamera(GameController& game) {
  if (game.progress.now_floor != 0 || game.floor().reach_room.size() != 2 || !game.in_tutorial_quest()) return;
  // Tested last, so that a call at the wrong moment does not spend the lesson. The exchange sets
  // the flag and returns its old value: the first call gets false and goes on, later ones get true
  // and leave.
  if (std::exchange(game.touch.camera_tutorial, true)) return;
  PointOut(game, Hint::Eye,
           {"右下の目のマークを動かすことでカメラの位置を移動できます。",
            "カメラを移動させたあと、目のマークをタップするとカメラを初期位置に戻すことができます。"});
}

void TeachAttack(GameController& game) {
  // Needs no test of the quest, as the value itself tells that the swing lesson has been given.
  // Moving on from {5, 17} to {5, 16} below also keeps the next turn's end from repeating this
  // lesson.
  if (game.touch.tutorial_next != kAmbushSquare) return;
  game.display->ShowHint(Hint::Player, false);
  game.touch.tutorial_next = kLuredSquare;
  HostSays(
      game, {"ヒッヒッヒッ…\nお見事でございます、お客様。", "このまま先手を取り一気に倒してしまいましょう！"}, [&game] {
        CheckTutorialConcept(game, kNeighboursConcept);
        // What hangs under `scene.previews` is destroyed only when this second dialog is done, so
        // it can be seen while the attack is explained.
        Explain(game,
                {"自分の周囲１マスにいる敵をタップすると攻撃できます。", "目の前の敵をタップして攻撃してみましょう。"},
                [&game] { game.scene.previews->DestroyChildren(); });
      });
}

void TeachItems(GameController& game) {
  // Silent while an item still lies on the floor, so the lesson waits for the last one. A floor
  // without items passes this test too, which is why the call belongs after a pickup.
  if (!game.in_tutorial_quest() ||
      std::ranges::count(game.floor().sp_objs, SpecialObjectType::Item, &SpecialObject::type) > 0)
    return;
  // The callback points at the item tab only if another tab is open; with the items already
  // showing, the hint is passed false.
  Explain(game,
          {"取得したアイテムは「アイテム」タブに切り替えて使用できます。\nアイテムは使用するとなくなります。",
           "アイテムも概念と同じように上にスワイプして発動できます。"},
          [&game] { game.display->ShowHint(Hint::ItemTab, game.display->tab() != CardTab::Items); });
}

void TeachAutoMode(GameController& game) {
  const TutorialStep step = game.data.tutorial_step();
  // Both ends are included: a step of 8 still shows the hint, 9 does not. This goes by the
  // account's step and not by the quest being played.
  if (step < TutorialStep::AwakeningLesson || std::to_underlying(step) > kLastAutoHintStep) return;
  PointOut(game, Hint::AutoMode,
           {"クエスト中に右下の「オート」ボタンをタップすると自動でダンジョンを探索します。",
            "オートモード中はアイテムは使用しますが概念は使用しません。",
            "オートモード中に画面をタップすることで解除できます。また次のフロアに進むか、HPが少なくなるとオートモードは"
            "自動で停止されます。"});
}

}  // namespace cd::dungeon
