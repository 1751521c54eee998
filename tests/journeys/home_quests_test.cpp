// From the quest tab into a quest, and back into one that was interrupted.
#include "tests/journeys/home_journey.h"

namespace cd::test {
namespace {

constexpr char kQuestTab[] = "クエスト";
constexpr char kNormal[] = "Normal";
constexpr char kEvents[] = "Events";
constexpr char kStart[] = "出発";
constexpr char kChapter1[] = "第1章 はじまりの地下室";
constexpr char kChapter2[] = "第2章 忘れられた子供部屋";
constexpr char kQuest1[] = "最初の扉";
constexpr char kResumeOffer[] = "中断されているクエストがあります";

// Clearing quests 1 to 7 opens chapter 2 as far as quest 8, which the tests below start or expect
// to be hidden beyond. Party index 1 gets a leader and cards 4, 27, 50 and 73, awakened 0 to 3
// times, with the second one locked.
void Veteran(server::Player& player) {
  player.cleared_quests = {1, 2, 3, 4, 5, 6, 7};
  player.parties[1].leader = player.AddCharacter(3).id;
  for (int slot = 0; slot < 4; ++slot) {
    server::Card& card = player.AddCard(4 + 23 * slot);
    card.awakenings = slot;
    card.locked = slot == 1;
    player.parties[1].cards[slot] = card.id;
  }
}

// Stops on the party screen with the start button untouched, so a caller can still set up a fault,
// a resident or a full disk before the quest is paid for.
void ChooseFirstQuest(Driver& game) {
  for (const char* control : {kQuestTab, kNormal, kChapter1, kQuest1}) game.Tap(control);
}

TEST_F(HomeJourney, QuestStartAndResume) {
  Enter(Veteran);
  OpenTab(kQuestTab);
  Photograph(kNormal, "entry");
  game.Tap(kNormal);
  Photograph(kChapter2, "groups");
  EXPECT_FALSE(game.Sees("第3章"));
  game.Tap(kChapter2);
  Photograph("びっくり箱の行進", "quests");
  EXPECT_FALSE(game.Sees("片目のぬいぐるみ"));
  game.Tap("びっくり箱の行進");
  // One step back shows party 1 and one step on shows party 2, so the quest starts with the party
  // that Veteran filled. Parties count from 0 in the data, hence the party_num of 1 after the
  // resume.
  game.Tap("Previous");
  EXPECT_TRUE(game.Sees("編成1"));
  game.Tap("Next");
  EXPECT_TRUE(game.Sees("編成2"));
  Photograph(kStart, "party");

  // Read before the start, because the checks below compare against it: the quest costs 4, on the
  // server and in the game alike.
  const int stamina = game.Account().stamina;
  game.Tap(kStart);
  game.WaitForScene(kDangeonScene);
  EXPECT_EQ(game.Account().stamina, stamina - 4);
  EXPECT_EQ(game.data().stamina, stamina - 4) << "a full bar must not refill at once";

  // The quest is still open when the game goes down, so the next arrival has to offer it. Resuming
  // takes it from what was saved: the count of quest_start stays at 1, and nothing is paid twice.
  game.Kill();
  game.EnterHome();
  game.WaitFor(kResumeOffer);
  Photograph("はい", "resume");
  game.Tap("はい");
  game.WaitForScene(kDangeonScene);
  EXPECT_EQ(game.data().dungeon_info.id, 8);
  EXPECT_EQ(game.data().party_num, 1);
  EXPECT_EQ(game.link.Count("quest_start"), 1);

  // Leaving the dungeon unfinished brings the offer back. A no must drop the saved quest for good,
  // so opening the quest tab afterwards asks nothing.
  game.EnterHome();
  Answer(kResumeOffer, "いいえ");
  OpenTab(kQuestTab);
  EXPECT_FALSE(game.Sees(kResumeOffer));
}

TEST_F(HomeJourney, ANoToTheResumeOfferHoldsWhileTheVisitHintIsRead) {
  Enter(Veteran);
  ChooseFirstQuest(game);
  game.data().SaveTutorialStep(TutorialStep::Done);
  game.Tap(kStart);
  game.WaitForScene(kDangeonScene);
  // The game must be down before its save file is written through a second store, so that the next
  // EnterHome reads the visit from the disk.
  game.Kill();
  // The next return home brings a visitor, whose hint is due.
  SaveStore(game.settings.data_dir / Platform::kSaveFile).Save(save_chara_story_id, 12);

  // The hint of the visit and the offer open together; the hint's end answers no question of the offer's.
  game.EnterHome();
  Answer(kResumeOffer, "いいえ");
  game.WaitFor("遊びに来ることがあります。");
  while (game.Sees("SystemDialog")) game.Tap("TapNext");
  Settle();
  EXPECT_EQ(game.engine().scene().name, kMainScene);
  // The no has removed the saved quest, and reading the hint to its end neither restored it nor
  // entered the dungeon. The one quest_start counted is the one from before the kill.
  EXPECT_FALSE(save().Exists(save_quest_start_id));
  EXPECT_EQ(game.link.Count("quest_start"), 1);
}

// When a paid reply went unseen, the tab waits for the holdings before it opens, and the visit's hint with it: the
// offer must still come after the hint, or its buttons would answer the hint.
TEST_F(HomeJourney, TheResumeOfferComesAfterTheVisitHintAlsoWhenTheHoldingsAreLoadedFirst) {
  Enter(Veteran);
  game.data().SaveTutorialStep(TutorialStep::Done);
  OpenTab(kQuestTab);
  // Only the saved id stands for an interrupted quest here. No start is ever sent, which is why
  // the count at the end is 0.
  save().Save(save_quest_start_id, 1);
  save().Save(save_chara_story_id, 12);
  game.data().holdings_unsure = true;
  game.Tap("ホーム");
  game.WaitFor(kResumeOffer);
  // As a player answers what is in front, once the switch lets him.
  for (int taps = 0; taps < 20 && game.Sees(kResumeOffer); ++taps) {
    // Either dialog may be in front, so the loop answers whichever can be touched. Its limit of 20
    // taps ends the test with a failed check, not a hang, if the offer never goes away.
    game.WaitUntil([this] { return game.CanTap("いいえ") || game.CanTap("TapNext"); }, "a dialog to answer");
    if (game.CanTap("いいえ")) {
      game.Tap("いいえ");
    } else {
      game.Tap("TapNext");
    }
  }
  while (game.Sees("SystemDialog")) game.Tap("TapNext");
  Settle();
  EXPECT_EQ(game.engine().scene().name, kMainScene);
  EXPECT_FALSE(save().Exists(save_quest_start_id));
  EXPECT_EQ(game.link.Count("quest_start"), 0);
}

// An id alone, without the rest of what a real start saves, cannot be resumed. A yes shows the
// error and the id is erased, or the same offer would return at each visit.
TEST_F(HomeJourney, DamagedHandOverIsDropped) {
  Enter();
  save().Save(save_quest_start_id, 1);
  game.Tap(kQuestTab);
  Answer(kResumeOffer, "はい");
  Answer(kError);
  Settle();
  EXPECT_FALSE(save().Exists(save_quest_start_id));
}

TEST_F(HomeJourney, AQuestPaidForOnAFullDiskIsPlayedAndSavedOnceThereIsRoom) {
  Enter();
  ChooseFirstQuest(game);
  save().RefuseWrites(true);
  game.Tap(kStart);
  game.WaitForScene(kDangeonScene);
  game.WaitFor("端末の空き容量が足りないため");
  game.Shot("disk-full");
  game.Tap("OK");
  EXPECT_EQ(game.data().dungeon_info.id, 1);
  // A fresh store reads the file itself, whereas save() would also show what is held only in
  // memory.
  EXPECT_FALSE(SaveStore(game.settings.data_dir / Platform::kSaveFile).Exists(save_quest_start_id));

  save().RefuseWrites(false);
  // The kill has to wait until memory and disk agree, or the paid quest would be lost with the
  // process.
  game.WaitUntil([this] { return !save().behind(); }, "the hand-over on the disk");
  EXPECT_FALSE(game.Sees("端末の空き容量が足りないため"));
  game.Kill();
  game.EnterHome();
  Answer(kResumeOffer, "はい");
  game.WaitForScene(kDangeonScene);
  EXPECT_EQ(game.link.Count("quest_start"), 1);
}

TEST_F(HomeJourney, ResidentJoinsChaptersButNotEvents) {
  Enter(Veteran);
  save().Save(save_chara_story_id, 12);
  ChooseFirstQuest(game);
  game.Tap("ResidentToggle");
  EXPECT_TRUE(game.data().use_friend_chara);
  Photograph("ResidentToggle", "resident");
  game.Tap("詳細");
  game.WaitFor(game.data().chara_name(3));
  Photograph("Close", "resident-detail");
  game.Tap("Close");

  OpenTab(kQuestTab);
  game.Tap(kEvents);
  Photograph("Row", "events");
  game.Tap("Row");
  // The list arrives with a reply, so front() may only be read once it is filled.
  game.WaitUntil([&] { return !game.data().dungeon_infos.empty(); }, "the event's quests");
  game.Tap(game.data().dungeon_infos.front().title);
  // The toggle was switched on for the chapter quest. Choosing an event quest must clear it, as
  // the player can no longer do so himself.
  EXPECT_FALSE(game.data().use_friend_chara);
  EXPECT_FALSE(game.CanTap("ResidentToggle"));
  game.data().fromscene = FromScene::Gallery;  // As a replay on a bonus day leaves it.
  game.Tap(kStart);
  game.WaitForScene(kStoryScene);
  EXPECT_GT(game.data().story_id, 1000);
  // The visit is used up by this start: the 12 saved above has become 0.
  EXPECT_EQ(save().Load<int>(save_chara_story_id), 0);
  game.TapThrough();
  game.WaitForScene(kDangeonScene);
}

TEST_F(HomeJourney, TheResidentHintPointsAtTheResidentClearOfItsButtons) {
  Enter(Veteran);
  game.data().SaveTutorialStep(TutorialStep::Done);
  save().Save(save_chara_story_id, 12);
  save().Save(save_chara_story_already, 1);
  game.Tap("ホーム");
  game.WaitFor("遊びに来ることがあります。");
  while (game.Sees("SystemDialog")) game.Tap("TapNext");
  ChooseFirstQuest(game);
  game.WaitFor("遊びに来ている住人を");
  game.Shot("resident-hint");
  EXPECT_THAT(game.WordsUnderWhileMoving("Hand"), testing::IsEmpty());
}

TEST_F(HomeJourney, RefusedQuestStartOffersWhatIsMissing) {
  // Both obstacles are set up at once: 51 cards against a limit of 50, and no stamina. The card
  // limit is asked about first, and the raise to 55 makes room for the 51.
  Enter([](server::Player& player) {
    player.stamina = 0;
    player.free_gem = 20;
    while (player.cards.size() <= 50) player.AddCard(1);
  });
  ChooseFirstQuest(game);
  game.Tap(kStart);
  Answer("概念の所持数がオーバーしています。", "はい");
  Answer("概念所持数上限が55に増加しました");
  EXPECT_EQ(game.link.Count("quest_start"), 0);
  game.Tap(kStart);
  Answer("スタミナが足りません。", "はい");
  Settle();
  // Neither failed start may leave a saved quest behind or let the game's stamina and gems drift
  // from the server's. The start after the loop then succeeds.
  for (const Fault fault : {Fault::Dropped, Fault::TimedOut}) {
    game.link.FailNext("quest_start", fault);
    game.Tap(kStart);
    Answer(kError);
  }
  EXPECT_FALSE(save().Exists(save_quest_start_id));
  ExpectAgreement();
  game.Tap(kStart);
  game.WaitForScene(kDangeonScene);
}

TEST_F(HomeJourney, FailedListsCanBeAskedForAgain) {
  Enter();
  OpenTab(kQuestTab);
  // The order matters: once its four faults are through, the first list is opened properly, and
  // only there can the chapter for the second list be tapped.
  for (const auto& [operation, control] :
       {std::pair{"get_dungeon_group_list", kNormal}, {"get_quest_list", kChapter1}}) {
    for (const Fault fault : {Fault::Dropped, Fault::Refused, Fault::TimedOut, Fault::Garbled}) {
      SCOPED_TRACE(fmt::format("{} with fault {}", operation, std::to_underlying(fault)));
      game.link.FailNext(operation, fault);
      game.Tap(control);
      Answer(kError);
      game.Tap("Back");
    }
    game.Tap(control);
  }
  game.PointOf(kQuest1);
}

TEST_F(HomeJourney, AFailedServerIsNotTakenForAPoorSignal) {
  Enter();
  OpenTab(kQuestTab);
  for (const auto& [fault, message] : {std::pair{Fault::Dropped, "電波の良いところで"},
                                       {Fault::Failing, "サーバーで問題が起きています。"},
                                       {Fault::Busy, "サーバーで問題が起きています。"}}) {
    game.link.FailNext("get_dungeon_group_list", fault);
    game.Tap(kNormal);
    Answer(message);
    game.Tap("Back");
  }
}

TEST_F(HomeJourney, TabsTappedDuringARequest) {
  Enter();
  // The point is taken while the tab can be touched. TapAt then hits the bare spot without
  // waiting, so the taps land while the slow gift list is still loading.
  const Vec2 quest_tab = game.PointOf(kQuestTab);
  game.link.FailNext("get_gift_list", Fault::Slow);
  game.Tap("ホーム");
  for (int taps = 0; taps < 30; ++taps) game.TapAt(quest_tab);
  Settle();
  ChooseFirstQuest(game);
  game.PointOf(kStart);
}

TEST_F(HomeJourney, TutorialLeadsToTheFirstQuest) {
  Enter();
  game.data().SaveTutorialStep(TutorialStep::TutorialQuest);
  game.EnterHome();
  game.TapThrough();
  Photograph(kQuestTab, "tab");
  EXPECT_THAT(game.WordsUnderWhileMoving("Hand"), testing::IsEmpty());
  // Home has been entered twice by now, yet the login bonus was asked for only once.
  EXPECT_EQ(game.link.Count("get_login_bonus"), 1);
  game.Tap(kQuestTab);
  for (const char* control : {kNormal, kChapter1, kQuest1, kStart}) {
    Photograph(control, "pointer");
    EXPECT_THAT(game.WordsUnderWhileMoving("Hand"), testing::IsEmpty()) << "the hand that points at " << control;
    game.Tap("ホーム");  // Locked, so the next control stays.
    game.Tap(control);
  }
  game.WaitForScene(kDangeonScene);
}

// Each number differs from the usual rules and shows up again below: 12 gems for a refill, 7 for
// an extension, and a limit of 40 that grows by 4 to 44. Fields not set here keep their defaults.
rules::Rules ChangedRules() {
  rules::Rules changed;
  changed.prices.refill_gems = 12;
  changed.prices.extension_gems = 7;
  changed.storage = {.base = 40, .per_extension = 4};
  changed.opening.quest_that_opens_events = 1;
  return changed;
}

/// The game and the server share rules that are not the usual ones.
class RulesJourney : public HomeJourney {
 protected:
  RulesJourney() : HomeJourney(std::make_shared<World>(1, ChangedRules())) {}

  // Counts free and paid gems together, as the server holds them, so a check holds whichever kind
  // a charge is taken from.
  std::int64_t Gems() const { return game.Account().free_gem + game.Account().charge_gem; }
};

TEST_F(RulesJourney, TextsChecksAndChargesFollowTheSharedRules) {
  Enter([](server::Player& player) {
    player.stamina = 0;
    player.free_gem = 30;
    player.cleared_quests = {1};
    while (player.cards.size() <= 40) player.AddCard(1);
  });
  // Taken after arrival, so the sums count just the two charges: 7 for the extension, then 12 for
  // the refill, 19 in all.
  const std::int64_t gems = Gems();
  ChooseFirstQuest(game);
  game.Tap(kStart);
  Answer("概念の所持数がオーバーしています。スカルジェム7個を使用して概念所持数上限を4枠増やしますか？", "はい");
  Answer("概念所持数上限が44に増加しました");
  EXPECT_EQ(Gems(), gems - 7);
  game.Tap(kStart);
  Answer("スタミナが足りません。\nスカルジェム12個を使用してスタミナ最大値分を回復しますか？", "はい");
  Settle();
  EXPECT_EQ(Gems(), gems - 7 - 12);
  ExpectAgreement();
  OpenTab("その他");
  game.Tap("ヘルプ");
  game.WaitFor("スカルジェム12個で最大値分を回復することもできます。");
  game.Tap("Back");

  // Quest 1 opens the events here, on both sides.
  OpenTab(kQuestTab);
  game.Tap(kEvents);
  game.Tap("Row");
  game.WaitUntil([&] { return !game.data().dungeon_infos.empty(); }, "the event's quests");
  // A copy, so the title and id stay valid even if the list is replaced after the tap.
  const DungeonField quest = game.data().dungeon_infos.front();
  game.Tap(quest.title);
  game.Tap(kStart);
  // Asks the server's account, since a game that merely shows the event would not prove that the
  // server opens it too.
  game.WaitUntil([&] { return game.Account().started_quest == quest.id; }, "the event quest to start");
}

}  // namespace
}  // namespace cd::test
