/*
 * Picks the residents' lines and the event introductions by the id of the current quest and shows
 * them as dialogs. Speak searches the speech table for a quest and floor; RemarkOnFloor gives it
 * the current floor and RemarkOnBoss the marker kBossFloor. IntroduceEvent searches its own table
 * and hands the dialog a callback that speaks the lines of floor 0.
 */
#include "dungeon/play/quest_talk.h"

#include "shell/services.h"

namespace cd::dungeon {
namespace {

// `quest` is matched against dungeon_info.id, and `floor` against progress.now_floor or
// kBossFloor. All of `lines` go into a single dialog.
struct Speech {
  int quest;
  int floor;
  std::string speaker;
  std::vector<std::string> lines;
};

/// Stands for the boss's floor, whichever that is.
constexpr int kBossFloor = -1;

// Keep each pair of quest and floor unique: Speak doesn't stop at the first match, so a second
// entry would ask for another dialog straight away.
const Speech kSpeeches[] = {
    {5,
     kBossFloor,
     "vm",
     {"ヒッヒッヒ…", "私を模した虚ろな怪物でございますね。見た目に惑わされてはなりません。",
      "本当の敵は内なる欲望でございます。"}},
    {10, kBossFloor, "td", {"あれ…私のお人形…？", "違う…。", "だって…お顔が怖いもの。"}},
    {15, kBossFloor, "my", {"僕にそっくりなのがいるにゃ。", "きっと彼も腹ペコにゃ。食べるとお腹が幸せになるにゃ。"}},
    {25,
     kBossFloor,
     "vm",
     {"おや彼は…。", "お気を付けください！", "彼のゲームが始まります！", "足元に注意でございます！"}},
    {35,
     kBossFloor,
     "pt",
     {"あ〜ら、あれって私〜？", "まるで色事と縁が無さそうじゃ\nなぁ〜い…。", "似てるのは「誰かを癒す」って所だけね。"}},
    {45, kBossFloor, "kb", {"怒り…メラメラ…", "メラメラ…ボーボー！！！"}},
    {50, kBossFloor, "my", {"見た目の割にすばしっこい奴にゃ。", "素早く動くには健康第一にゃ。"}},
    {60, kBossFloor, "pt", {"ちょっと！あんなののどこが私だって言うの？", "お肌に潤いが無いじゃない！"}},
    {65,
     kBossFloor,
     "vm",
     {"あれは…星詠みの魔女。", "未来と言う名の情報は人を操るものです。",
      "それを生業としている者にはゆめゆめお気をつけ下さい。"}},
    {70, kBossFloor, "kb", {"メラメラ…グルグル…", "メラメラ…こわーい！！！"}},
    {80, kBossFloor, "td2", {"ギャハハハッ！", "気を付けな！窮鼠猫を噛むって事もあるんだよ！"}},
    {90,
     kBossFloor,
     "vm",
     {"ヒッヒッヒッヒ…", "無闇に他人を信用してはなりません。", "それが初対面の相手ならなおのこと。"}},
    {101, 0, "vm", {"全く…。", "こうもめちゃくちゃだと何から手を着けたら良いか…。", "…手始めに掃除でもしますかな。"}},
    {101, 1, "vm", {"早く次のお客様をおもてなし出来るようにしなくては。", "ヴォルモハウスの威信に関わるわい。"}},
    {101,
     2,
     "vm",
     {"ヒッヒッヒ…。", "誰かを打ちのめすのは中々面白いものでございますねぇ。",
      "こんな掃除なら毎日でも楽しくやれそうだわい。"}},
    {104, 0, "my", {"お腹すいたにゃ…。", "ご飯はまだかにゃ？", "………。", "…誰も来ないにゃ。", "自分で探しに行くにゃ。"}},
    {104, 1, "my", {"美味しいものが食べたいにゃぁ…", "どこかにネズミでも居ないかにゃ？"}},
    {104, 2, "my", {"食べられるうちに食べるのにゃ。", "常に食べられるわけじゃないからにゃ。"}},
    {107, 0, "pt", {"どこかにたくましい静脈の男は居ないかしらぁ～？", "採血したくてたまらないのぉ～。"}},
    {107, 1, "pt", {"すぐに貧血を起こす軟弱なやつなんて嫌！", "吸い尽くせないくらい生命力に溢れててくれなきゃぁ～。"}},
    {107, 2, "pt", {"みんな鉄分が足りてないんじゃないのぉ～？", "料理番に言ってお肉料理を作ってもらわなきゃ。"}},
    {110, 0, "kb", {"食材 探す。", "もっと美味いもの", "もっともっと、美味いもの。"}},
    {110, 1, "kb", {"料理は 出汁が命。", "下味も 大事。"}},
    {110, 2, "kb", {"No smoking！", "もくもく きらーい！", "タバコは料理の敵！"}},
    {113, 0, "td", {"お人形…\n私のお人形どこにあるの？", "…こっち…かな？"}},
    {113, 1, "td", {"私の大事なポロネ…どこ？", "ねぇ、どこに行っちゃったの？"}},
    {113,
     2,
     "td2",
     {"ポロネはここだよ！", "アハハハハ！", "探す事がこの子の目的なのさ！", "見つからないシナリオのショウだからね！"}},
};

// The ids are three apart because an event has three quests and only the first is introduced: 101
// has an entry, 102 and 103 have none.
const std::pair<int, std::vector<std::string>> kEventIntroductions[] = {
    {101,
     {"このイベントクエストでは操作キャラがヴォルモとなります。",
      "ヴォルモは階段の位置が分かります。さらに新しい部屋に到達するとHPを少量回復します。"}},
    {104,
     {"このイベントクエストでは操作キャラがミャルドとなります。",
      "ミャルドは戦闘不能時に一度だけ復活します。さらにクリティカルヒット時に追加攻撃が発生します。"}},
    {107,
     {"このイベントクエストでは操作キャラがペトラとなります。",
      "ペトラは通常攻撃時に一定確率でドレインでHPを回復します。"}},
    {110,
     {"このイベントクエストでは操作キャラが煉獄の料理番となります。",
      "煉獄の料理番は通常攻撃のクリティカル率が高いです。"}},
    {113,
     {"このイベントクエストでは操作キャラがティルダとなります。",
      "ティルダはHPが半分以下になると凶暴化し与ダメージを増加、被ダメージを減少させます。"}},
};

void Speak(GameController& game, int floor) {
  for (const Speech& speech : kSpeeches) {
    if (speech.quest == game.data.dungeon_info.id && speech.floor == floor) {
      game.services.dialogs.ShowCharaDialog(speech.speaker, speech.lines);
    }
  }
}

}  // namespace

// The result matters to the caller: OpenNewQuest gives its hint on auto mode only when this
// returns false.
bool IntroduceEvent(GameController& game) {
  for (const auto& [quest, lines] : kEventIntroductions) {
    if (quest != game.data.dungeon_info.id) continue;
    // The speech is passed as a callback rather than called here, so that it doesn't compete with
    // the introduction. `game` is captured by reference and must outlive the dialog.
    game.services.dialogs.ShowSystemDialog(lines, [&game] { Speak(game, 0); });
    return true;
  }
  return false;
}

// Does nothing where the table has no entry: quest 101 has lines for floors 0, 1 and 2, but none
// for 3.
void RemarkOnFloor(GameController& game) { Speak(game, game.progress.now_floor); }

// Passing the marker instead of a number lets the table ignore how deep the boss's floor is.
void RemarkOnBoss(GameController& game) { Speak(game, kBossFloor); }

}  // namespace cd::dungeon
