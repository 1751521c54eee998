/*
 * Ends a quest along two routines that run side by side. `ClearLoad` reports the result, stores
 * the won cards and loads their pictures, while `ClearAnim` celebrates and then waits on
 * `progress.clearwait` before it builds the result screen from those cards. The rank figures are
 * copied before either starts, because the report's refresh changes the model. The ways out go
 * through `WrapUp`, which picks the next visit and closes the quest in the save.
 */
#include "dungeon/play/quest_clear.h"

#include "data/replies.h"
#include "dungeon/actors/presence.h"
#include "dungeon/combat/player_status.h"
#include "dungeon/floors/dangeon_editor_controller.h"
#include "dungeon/play/battle_view.h"
#include "dungeon/play/camera_rig.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/quest_snapshot.h"
#include "engine/core/text.h"
#include "rules/quests.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

constexpr int kLastChapterGroup = 100;
constexpr std::array kReviewedQuests = {45, 100};
/// By leader: the visit that comes until the visits have been explained.
constexpr std::array kFirstVisits = {5, 31, 51, 71, 91, 111};
constexpr int kFirstLotteryStep = 9;

/// Where the player stood among the ranks before the quest. The refresh after the report changes the model's.
struct RankProgress {
  int now_rank;
  std::int64_t now_experience;
  std::int64_t past_exp;
  std::int64_t next_exp;
};

// The order matters: the cards of "concept" come first and those of "clearconcept" last.
// `ClearAnim` splits them by the number of chests, so with 3 chests and 4 cards the fourth is
// turned together with the first-clear mark.
std::vector<ConceptRef> ReadWonCards(const JsonTree& reply, const Data& data) {
  std::vector<ConceptRef> cards;
  for (const char* list : {"concept", "clearconcept"}) {
    for (const JsonTree& entry : reply[list].Items())
      cards.push_back(std::make_shared<ConceptField>(ReadWonConcept(entry, data)));
  }
  return cards;
}

Routine ClearLoad(GameController& game) {
  Data& data = game.data;
  DialogController& dialogs = game.services.dialogs;
  const auto chests = static_cast<int>(game.player.treasure.size());
  const Reply reply = co_await dialogs.Exchange(
      data.requests.quest_results(data.dungeon_info.id, 0, chests, game.player.soul), /*loading=*/false);
  // On failure `clearwait` stays true, so `ClearAnim` keeps waiting while the dialog offers to
  // start this routine again.
  if (!TryRead(reply, [&](const JsonTree& json) { data.gacha_concepts = ReadWonCards(json, data); })) {
    co_return dialogs.ErrorDialog([&game] { game.Start(ClearLoad(game)); });
  }

  data.save().Transaction([&] {
    if (game.in_tutorial_quest()) data.SaveTutorialStep(TutorialStep::LevelUpLesson);
    CloseQuest(game);
    std::vector<int> marks = data.get_concept_new();
    for (const ConceptRef& card : data.gacha_concepts) marks.push_back(card->id);
    data.set_concept_new(marks);
  });
  // Loops over a copy, since each load suspends the routine and the shared list could change
  // meanwhile. The pictures must be in before `clearwait` falls, because the result screen fetches
  // them as it is built.
  for (const ConceptRef& card : std::vector(data.gacha_concepts))
    co_await game.services.assets.Load(fmt::format("concept{}", card->concept_id));
  // Released before the refresh, which the result screen need not wait for: it draws the rank from
  // its own copy.
  game.progress.clearwait = false;
  co_await dialogs.PlayerInfoLoad();
}

Routine Celebrate(GameController& game) {
  SoundManager& sound = game.services.sound;
  for (Enemy* enemy : game.floor().enemies) InFloor(*enemy, false);
  for (SpecialObject* object : game.floor().sp_objs) InFloor(*object, false);
  game.floor().pi->SetClearDirection();
  game.floor().pi->PlayAnim("clear");
  CloseInOnPlayer(game);
  game.display->ShowClearBanner();
  sound.StopBGM();
  sound.PlaySE(Se::Fanfare);
  co_await Seconds(4.0f);
  sound.PlayCharacterVoice(get_chara_voice(game), CharaVoiceKind::Clear);
  game.floor().pi->PlayAnim("clear");
  co_await Seconds(5.0f);
  co_await game.display->curtain().Close(game);
  co_await Seconds(0.5f);
  sound.PlayBGM(Bgm::Clear);
  sound.PlayVoice("hk_serif01");
}

Routine CountUp(GameController& game, Text& label, std::int64_t total) {
  co_await TweenFloat(game, 0.0f, static_cast<float>(total), 1.0f,
                      [&label](float value) { label.SetText(WithCommas(std::llround(value))); });
}

void DrawRank(const ResultView& view, const RankProgress& rank, float gained) {
  view.rank.SetText(fmt::format("RANK{}", rank.now_rank));
  view.to_next.SetText(std::to_string(rank.next_exp - static_cast<std::int64_t>(gained) - rank.now_experience));
  // The span is at least 1, so equal bounds cannot divide by zero. With bounds of 100 and 300, 150
  // held and 50 gained, the bar stands at 100 / 200, half full, and 100 are still to go.
  const std::int64_t span = std::max<std::int64_t>(1, rank.next_exp - rank.past_exp);
  view.bar.fill_amount = (static_cast<float>(rank.now_experience - rank.past_exp) + gained) / static_cast<float>(span);
}

Routine FillRankBar(GameController& game, const ResultView& view, RankProgress rank, std::int64_t experience) {
  while (true) {
    const std::int64_t need = rank.next_exp - rank.now_experience;
    co_await TweenFloat(game, 0.0f, static_cast<float>(std::min(experience, need)), 1.0f,
                        [&view, rank](float gained) { DrawRank(view, rank, gained); });
    // Exactly reaching the need still ranks up. With 250 gained and 100 needed, the bar fills
    // once, the rank rises and 150 go into the next round. At the last rank of the table the bar
    // fills at most once and the rest is dropped.
    if (experience < need || rank.now_rank >= std::ssize(game.data.rank_data)) co_return;

    view.rank_up.SetActive(true);
    game.services.sound.PlaySE(Se::LevelUp);
    co_await Seconds(1.0f);
    view.rank_up.SetActive(false);
    experience -= need;
    // The old upper bound becomes both the experience held and the lower bound, so the next bar
    // starts empty.
    rank = {rank.now_rank + 1, rank.next_exp, rank.next_exp, game.data.get_next_exp(rank.now_rank + 1)};
  }
}

void TurnCard(GameController& game, Node& back) {
  constexpr float kHalfTurn = 0.12f;
  Node& card = *back.parent();
  game.services.sound.PlaySE(Se::Card);
  // The card narrows to a sliver, loses its back at the thinnest point and widens again, which
  // looks like a turn. Nobody waits for the 0.24 seconds, so several cards can turn at once.
  TweenScale(game, card, {0.05f, 1.1f, 1.0f}, kHalfTurn).OnComplete([&game, &card, &back] {
    back.SetActive(false);
    TweenScale(game, card, Vec3(1.0f), kHalfTurn);
  });
}

Routine ClearAnim(GameController& game, RankProgress rank) {
  Data& data = game.data;
  const DungeonField& quest = data.dungeon_info;
  co_await Celebrate(game);
  co_await Until([&game] { return !game.progress.clearwait; });

  const ResultView view = game.display->ShowResult();
  DrawRank(view, rank, 0.0f);
  co_await Seconds(1.0f);
  // The magnification is in percent: 150 is shown as 1.50.
  const auto percent = static_cast<float>(quest.clearsoul_magnification);
  view.formula.SetText(fmt::format("{} × {:.2f} =", game.player.soul, percent * 0.01f));
  co_await CountUp(game, view.souls, rules::ClearSouls(game.player.soul, quest.clearsoul_magnification));
  co_await CountUp(game, view.experience, quest.clear_exp);
  co_await FillRankBar(game, view, rank, quest.clear_exp);

  for (Node* back : view.card_backs | std::views::take(game.player.treasure.size())) {
    co_await Seconds(0.5f);
    TurnCard(game, *back);
  }
  if (game.progress.first_clear) {
    if (std::ranges::count(kReviewedQuests, quest.id) > 0) data.review_dialog = true;
    co_await Seconds(0.5f);
    view.first_clear.SetActive(true);
  }
  // The first clear's own cards are turned with its mark.
  for (Node* back : view.card_backs | std::views::drop(game.player.treasure.size())) TurnCard(game, *back);
  // Shown last, so the player cannot leave for the next screen before the counts and cards are
  // done.
  view.proceed.SetActive(true);
}

void ChooseVisit(GameController& game) {
  Data& data = game.data;
  const TutorialStep step = data.tutorial_step();
  const int leader = data.PartyIds(data.party_num).front();
  if (step == TutorialStep::LevelUpLesson) {
    data.chara_story_id = 0;
  } else if (std::to_underlying(step) >= kFirstLotteryStep) {
    data.CharaStoryLottery(data.use_friend_chara ? leader : game.player.party_chara);
  } else if (leader >= 1 && leader <= std::ssize(kFirstVisits)) {
    // The table is indexed from leader 1, so leader 3 gets visit 51. A leader outside the table
    // leaves `chara_story_id` as it was.
    data.chara_story_id = kFirstVisits[leader - 1];
  }
}

void WrapUp(GameController& game) {
  ChooseVisit(game);
  SaveStore& save = game.data.save();
  save.Transaction([&] {
    save.Save(save_chara_story_id, game.data.chara_story_id);
    save.Save(save_chara_story_already, 0);
    // The button on the game over screen leads here without `ClearLoad`, so the quest has to be
    // closed on this path too.
    CloseQuest(game);
  });
}

}  // namespace

void QuestClear(GameController& game) {
  const Data& data = game.data;
  game.progress.cleared = game.progress.clearwait = true;
  // Looked up before `ClearLoad` starts, while the list of cleared quests still lacks this one on
  // a first clear.
  game.progress.first_clear = std::ranges::count(data.clear_dungeons, data.dungeon_info.id) == 0;
  const RankProgress rank{data.rank, data.rank_experience, data.get_past_exp(), data.get_next_exp()};
  game.Start(ClearLoad(game));
  game.Start(ClearAnim(game, rank));
}

void QuestClearFinish(GameController& game) {
  const DungeonField& quest = game.data.dungeon_info;
  const int story = ParseInt(Split(quest.floor_detail).front()).value_or(0);
  // A story needs a first clear, a group of at most 100 and a number as the first part of
  // `floor_detail`; text that is not a number counts as 0 and leads home.
  if (!game.progress.first_clear || quest.group_id > kLastChapterGroup || story == 0) return QuestFinish(game);
  WrapUp(game);
  game.data.story_id = story;
  game.scene.editor->GoStory();
}

void QuestFinish(GameController& game) {
  WrapUp(game);
  game.scene.editor->FinishTest();
}

}  // namespace cd::dungeon
