// The party, growth and exchange tabs, played by touch against the real server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/ui/finder.h"
#include "home/tab.h"
#include "tests/support/driver.h"
#include "ui/palette.h"

namespace cd::test {
namespace {

// TapRefused waits for this message before it presses OK.
constexpr char kError[] = "エラーが発生しました。";
constexpr std::int64_t kSouls = 30'000;
constexpr int kFirstAid = 4;

// The ids of the cards that `GrantCollection` gives.
constexpr int kInParty = 1;
// Cards 1 to 4 are copies of one concept. Card 1 stands in a party and card 2 is locked, which
// leaves 3 and 4 free to be spent.
constexpr int kLocked = 2;
constexpr int kSpare = 3;
constexpr int kOtherSpare = 4;
// One more than the five that a generation takes, so that the last of them can be turned away.
constexpr std::array kCommons{5, 6, 7, 8, 9, 10};
constexpr int kPassive = 17;
constexpr int kAwakened = 22;
constexpr int kNewest = 24;

/// Four copies of "手当て", six other cards of rarity 1, and some of every other rarity.
void GrantCollection(server::Player& player) {
  player.soul = kSouls;
  player.cards.clear();
  // Ids count up from here: the first concept in the list below becomes card 1 and the last one
  // card 24. Reordering that list would make the id constants above point at other cards.
  player.last_card_id = 0;
  for (const int cid : {4, 4, 4, 4, 1, 2, 7, 10, 16, 20, 3, 14, 22, 51, 29, 35, 38, 36, 44, 94, 105, 32, 111, 96})
    player.AddCard(cid);
  // A card can be found by id only once it has been added, so the special states are set after the
  // loop.
  player.FindCard(kLocked)->locked = true;
  player.FindCard(kAwakened)->awakenings = 3;
  player.parties = {};
  // A slot holds a card's id, and 0 stands for an empty slot.
  player.parties[0].cards = {kInParty, 21, 23, 0, 0};
  for (const int chara_id : {2, 3, 4}) player.AddCharacter(chara_id);
}

// Names a card's widget, such as Concept24. FirstListed takes the number back out of the same
// form.
std::string Card(int id) { return fmt::format("Concept{}", id); }

// A driver that starts each journey at the home screen with a prepared account. The grant shapes
// the server's player and the step goes into the local save, so a test picks both the collection
// and how much of the tutorial is still to come.
class Collector : public Driver {
 public:
  explicit Collector(TutorialStep step = TutorialStep::AllHintsShown,
                     const std::function<void(server::Player&)>& grant = GrantCollection) {
    // The account and the saved step are both written before EnterHome, so that home opens with
    // them in place.
    CreatePlayer(grant);
    SaveStore(settings.data_dir / Platform::kSaveFile).Save(save_first_flg, step);
    EnterHome();
    // With a step before Done this tap is left out, and the lessons begin directly.
    if (step >= TutorialStep::Done) Tap("Close");  // The news.
  }

  void TapEach(std::initializer_list<std::string> controls) {
    for (const std::string& control : controls) Tap(control);
  }
  /// Takes the picture once the overlay has gone and everything has come to rest.
  void Look(std::string_view name) {
    Settle();
    Shot(name);
  }
  void Settle() {
    WaitUntil([this] { return !services().dialogs.loading(); }, "the end of the loading");
    Wait(0.4f);
  }
  /// Presses `control` while the server refuses `operation`, and closes the error.
  void TapRefused(std::string_view control, std::string operation) {
    // The fault has to be armed before the tap that sends the operation. It is meant for one
    // request, so tests can repeat the same press afterwards and expect it to succeed.
    link.FailNext(std::move(operation), Fault::Refused);
    Tap(control);
    WaitFor(kError);
    Tap("OK");
  }
  // Looks for a source that is playing a clip of this name, so a sound that has already ended no
  // longer counts.
  bool Sounding(Se se) const {
    return std::ranges::any_of(services().sound.SEsources(), [se](const AudioSource* source) {
      return source->playing() && source->clip()->name() == ClipName(se);
    });
  }
  /// A tutorial's hand shows the one thing to touch, in view between the bars, however far it bobs.
  void ExpectOneHandInView() {
    // The hand moves, so one frame would prove little; its bounds are checked anew after each of
    // 40 steps.
    constexpr int kFrames = 40;
    for (int frame = 0; frame < kFrames; ++frame) {
      Step();
      const std::vector<Widget*> hands = FindWidgets(engine(), "Hand");
      // A failed assertion leaves this function at once, which also keeps front() from being
      // called on an empty list. The calling test goes on.
      ASSERT_EQ(hands.size(), 1u) << "at frame " << frame;
      const Bounds hand = hands.front()->ScreenBounds();
      // Screen y grows upwards: the top of the hand is held against the status bar and its bottom
      // against the tab bar, with 0.01 allowed for rounding.
      ASSERT_LE(hand.max.y, kDesignSize.y - home::kStatusBarHeight + 0.01f) << "under the status bar";
      ASSERT_GE(hand.min.y, home::kTabBarHeight - 0.01f) << "under the tab bar";
    }
  }
  // Each match replaces the one before, so the result is the last card that ShownWidgets gives,
  // and the tests rely on that being the head of the list. With no card shown it is 0.
  int FirstListed() const {
    int id = 0;
    for (const Widget* widget : ShownWidgets(engine())) {
      const std::string_view name = widget->node().name;
      // The literal's size counts its terminator, hence the minus one: Concept24 leaves "24".
      // ConceptsTab also has the prefix, but "sTab" is no number, so the id found so far stays.
      if (name.starts_with("Concept")) id = ParseInt(name.substr(std::size("Concept") - 1)).value_or(id);
    }
    return id;
  }
};

TEST(CollectionJourney, Party) {
  Collector game;
  // Marked before the tab is opened, so that the list has a card to show as new.
  game.data().set_concept_new({kNewest});
  game.Tap("編成");
  game.Look("editor");
  EXPECT_TRUE(game.Sees("NEW"));

  // Fill a slot, swap two, and empty one.
  game.TapEach({"Slot3", Card(kNewest), Card(21), "Slot0", "Remove", "Slot2", "Leader"});
  game.Look("leaders");
  game.TapEach({"Character3", "Slot4"});
  game.Look("edited");
  game.Tap("Slot4");

  // The refused save must leave the stored party as it was while the edits stay on screen, because
  // the next save builds on them.
  game.TapRefused("確定", "set_party");
  EXPECT_EQ(game.data().parties[0], "1,1,21,23,0,0");
  game.TapEach({Card(kPassive), "Slot4", "確定"});
  game.WaitFor("編成1を変更しました。");
  game.Look("saved");
  game.Tap("はい");
  // The leader comes first, then the slots. From 1, 21, 23, 0, 0, card 24 enters slot 3, cards 21
  // and 1 change places, slot 2 is emptied and card 17 fills slot 4.
  EXPECT_EQ(game.data().parties[0], "3,21,1,0,24,17");
  EXPECT_EQ(game.Account().parties[0].leader, 3);
  EXPECT_EQ(game.Account().parties[0].cards, (std::array{21, kInParty, 0, kNewest, kPassive}));
  EXPECT_FALSE(game.Sees("NEW"));
}

TEST(CollectionJourney, UnsavedParty) {
  Collector game;
  // Changing party with an unsaved edit raises a question. Answering no drops the edit and moves
  // on without a request.
  game.TapEach({"編成", "Slot3", Card(kNewest), "Party2"});
  game.Look("question");
  game.Tap("いいえ");
  EXPECT_TRUE(game.Sees("編成2"));
  EXPECT_EQ(game.link.Count("set_party"), 0);

  // Saving does not go on to the other tab.
  game.TapEach({"Slot0", Card(kSpare), "交換", "はい"});
  game.WaitFor("編成2を変更しました。");
  game.Tap("はい");
  EXPECT_TRUE(game.Sees("PartyEditor"));
  EXPECT_EQ(game.Account().parties[1].cards[0], kSpare);

  // A card that has gone meanwhile is never sent.
  game.ChangeAccount([](server::Player& player) { player.cards.pop_back(); });
  game.TapEach({"Slot1", Card(kNewest), "確定", "OK"});
  // Still the one save made for the second party: the client notices that card 24 is gone before
  // it sends anything.
  EXPECT_EQ(game.link.Count("set_party"), 1);
  EXPECT_FALSE(game.Sees(Card(kNewest)));
  // Here the answer is no, and unlike the saving answer above it does lead on to the other tab.
  game.TapEach({"交換", "いいえ"});
  game.WaitFor("ExchangeMenu");
}

TEST(CollectionJourney, Details) {
  Collector game;
  game.Tap("編成");
  game.LongPress("Leader");
  game.Look("character");
  game.Tap("Close");
  game.LongPress(Card(kAwakened));
  game.Look("awakened");
  EXPECT_TRUE(game.Sees("範囲：前方後方２マス"));
  game.Drag({420, 300}, {120, 300});
  EXPECT_TRUE(game.Sees("範囲：前方後方２マス")) << "only the collection list can be swiped through";
  game.Tap("Expand");
  game.Look("card");
  game.TapEach({"Shrink", "Close"});
  game.LongPress(Card(kPassive));
  game.Look("passive");
  EXPECT_TRUE(game.Sees("使用回数：--"));
  EXPECT_GE(game.LetterSize("装備"), theme::kSmall) << "the mark on the card";

  game.TapEach({"Close", "交換", "概念一覧"});
  game.Settle();
  game.Tap(Card(kNewest));
  // Checked before the swipe, which plays this very sound.
  EXPECT_FALSE(game.Sounding(Se::Select)) << "a card of the collection opens quietly";
  game.Look("room");
  game.Drag({120, 300}, {420, 300});
  EXPECT_TRUE(game.Sounding(Se::Select)) << "and turns with a sound";
  EXPECT_TRUE(game.Sees("タイプ；回復")) << "back from the first card is the last";
  // The opposite swipe wraps round the end again and returns to the newest card, which the lock
  // checks below need.
  game.Drag({420, 300}, {120, 300});
  EXPECT_TRUE(game.Sees("範囲：部屋内全て"));

  game.TapRefused("Lock", "concept_lock");
  EXPECT_EQ(game.data().FindConcept(kNewest)->locked, 0);
  // One tap is enough to lock. Had the refused tap left the local flag switched, this one would
  // have switched it back.
  game.TapEach({"Lock", "Close"});
  EXPECT_EQ(game.data().FindConcept(kNewest)->locked, 1);
  EXPECT_TRUE(game.Account().FindCard(kNewest)->locked);
}

TEST(CollectionJourney, SortOrders) {
  Collector game;
  game.Tap("交換");
  game.Look("menu");
  game.Tap("概念一覧");
  game.Look("list");
  EXPECT_TRUE(game.Sees("所持概念　24/50"));
  EXPECT_GE(game.LetterSize("ジャンプ・ダイブ"), theme::kSmall)
      << "a name longer than its cell is narrowed, not shrunk";
  game.Tap("Sort");
  game.Look("orders");
  game.Tap("Close");
  // Order 2 comes last on purpose of the check after the loop, which expects the party tab to list
  // by the order chosen here.
  for (const auto& [order, first] : {std::pair{1, 23}, {0, kNewest}, {3, 18}, {4, 23}, {2, kAwakened}}) {
    game.TapEach({"Sort", fmt::format("Sort{}", order)});
    EXPECT_EQ(game.FirstListed(), first) << "order " << order;
  }
  game.Tap("編成");
  game.Settle();
  EXPECT_EQ(game.FirstListed(), kAwakened);
}

TEST(CollectionJourney, AnEmptyCollectionSaysSo) {
  Collector game(TutorialStep::AllHintsShown, [](server::Player& player) {
    // Slots refer to cards by id, so the parties are emptied along with the cards.
    player.cards.clear();
    player.parties = {};
  });
  constexpr char kNone[] = "所持している概念はありません。";
  game.Tap("編成");
  game.Look("party");
  EXPECT_TRUE(game.Sees(kNone));
  game.TapEach({"交換", "概念一覧"});
  game.Look("list");
  EXPECT_TRUE(game.Sees(kNone));
}

TEST(CollectionJourney, LevelUp) {
  Collector game;
  game.Tap("強化");
  game.Look("characters");
  // Two steps up and one down leave a raise of one level to be refused.
  game.TapEach({"Character2", "Plus", "Plus", "Minus"});
  game.TapRefused("強化する", "character_levelup");
  EXPECT_EQ(game.data().soul, kSouls);
  EXPECT_EQ(game.data().FindCharacter(2)->lv, 1);

  game.Tap("最大");
  game.Look("preview");
  game.Tap("強化する");
  game.Look("raised");
  const int lv = game.data().FindCharacter(2)->lv;
  // The character starts at level 1, and the maximum is expected to be the level that all 30,000
  // souls reach when counted as experience.
  EXPECT_EQ(lv, get_chara_lv(kSouls));
  EXPECT_EQ(lv, get_chara_lv(game.Account().FindCharacter(2)->experience));
  EXPECT_EQ(game.data().soul, game.Account().soul);
  game.Tap("Back");
  EXPECT_TRUE(game.Sees(fmt::format("Lv.{}", lv)));
  game.Wait(2.0f);
  game.Tap("Character1");
  EXPECT_FALSE(game.Sees("LEVEL UP!"));
}

TEST(CollectionJourney, Awakening) {
  Collector game;
  game.TapEach({"強化", "ConceptsTab"});
  game.Look("concepts");
  // This card already has three awakenings, so the button must not lead to the materials.
  game.TapEach({Card(kAwakened), "覚醒する"});
  EXPECT_FALSE(game.Sees("Materials"));
  game.TapEach({"Back", Card(kNewest), "覚醒する"});
  game.Look("no-material");
  game.TapEach({"Back", "Back", Card(kSpare)});
  game.Look("screen");
  EXPECT_THAT(game.WordsUnder("Badge"), testing::Not(testing::Contains("3"))) << "the card's uses";
  game.Tap("覚醒する");
  game.Look("materials");
  // None of these may be spent: card 3 is the one being awakened, card 1 is in a party and card 2
  // is locked.
  game.TapEach({Card(kSpare), Card(kInParty), Card(kLocked)});
  EXPECT_FALSE(game.Sees("概念覚醒しますか？"));

  // Having looked at a material, the screen's lock is still the awakened card's.
  game.LongPress(Card(kOtherSpare));
  game.TapEach({"Close", "Back", "Lock", "覚醒する", Card(kOtherSpare)});
  EXPECT_TRUE(game.Account().FindCard(kSpare)->locked);

  game.TapRefused("はい", "concept_awake");
  EXPECT_TRUE(game.Sees("Materials"));
  // The material is chosen again after the refusal, as the list is still open.
  game.TapEach({Card(kOtherSpare), "はい"});
  game.WaitFor("Flourish");
  game.Look("awakened");
  // The client's level is one above the server's count of awakenings.
  EXPECT_EQ(game.data().FindConcept(kSpare)->lv, 2);
  EXPECT_EQ(game.Account().FindCard(kSpare)->awakenings, 1);
  game.Tap("Back");
  // The material is used up, so 24 cards become 23.
  EXPECT_TRUE(game.Sees("所持概念　23/50"));
  EXPECT_FALSE(game.Sees(Card(kOtherSpare)));
}

TEST(CollectionJourney, Generation) {
  Collector game(TutorialStep::Done);
  game.TapEach({"交換", "概念生成"});
  game.TapThrough();
  EXPECT_FALSE(IsHintDue(game.data().tutorial_step(), TutorialHint::Trader));

  // Cards 1, 2 and 24 are not accepted, and card 3 is chosen by its first tap and released by its
  // second, so the count ends at 0.
  game.TapEach({Card(kInParty), Card(kLocked), Card(kSpare), Card(kNewest), Card(kSpare)});
  EXPECT_TRUE(game.Sees("0/5"));
  for (const int id : kCommons) game.Tap(Card(id));
  game.Look("chosen");
  // Only the client's figure is lowered, to one soul below the price of 100, which brings up the
  // client's own message.
  game.data().soul = 99;
  game.Tap("Confirm");
  game.WaitFor("ソウルが足りません。");
  game.Tap("OK");
  game.data().soul = 100;
  game.Tap("Confirm");
  game.TapRefused("生成する", "concept_trade");
  game.TapEach({"Confirm", "生成する"});
  game.WaitForScene(kTradeScene);
  // The client held just 100 souls, so 29,900 can only come from the server's account.
  EXPECT_EQ(game.data().soul, kSouls - 100);
  // Five cards go and one comes: 24 - 5 + 1 = 20.
  EXPECT_EQ(game.data().concepts.size(), 20u);
  EXPECT_TRUE(game.data().FindConcept(kCommons.back())) << "a sixth card is not taken";

  game.Settle();
  game.TapAt({kDesignWidth / 2, kDesignHeight / 2});
  game.PointOf("戻る");
  game.Look("result");
  game.Tap("戻る");
  game.WaitFor("ExchangeMenu");
}

TEST(CollectionJourney, Sale) {
  Collector game;
  game.TapEach({"交換", "概念売却", Card(kInParty), Card(kLocked)});
  EXPECT_TRUE(game.Sees("0/10"));
  game.TapEach({Card(kSpare), Card(kCommons[0]), Card(kCommons[1]), Card(kPassive)});
  // Locking takes a card out of the choice.
  game.LongPress(Card(kSpare));
  game.TapEach({"Lock", "Close", "Sort", "Sort1"});
  EXPECT_TRUE(game.Sees("3/10"));
  // The price of cards 5, 6 and 17, the three left after card 3 was locked.
  EXPECT_TRUE(game.Sees("540"));
  game.PointOf(Card(kCommons[0]));
  game.Look("chosen");

  game.Tap("Confirm");
  game.Look("warning");
  // Card 17 brings the warning, as the other two are of rarity 1.
  EXPECT_TRUE(game.Sees("高レアリティ概念が含まれています"));
  game.TapRefused("売却する", "concept_sale");
  EXPECT_TRUE(game.Sees("3/10"));
  game.TapEach({"Confirm", "売却する"});
  game.WaitFor("所持概念　21/50");
  EXPECT_TRUE(game.Sees("0/10"));
  EXPECT_EQ(game.data().soul, kSouls + 540);
  EXPECT_EQ(game.Account().soul, kSouls + 540);
}

void GrantFirstCards(server::Player& player) {
  player.soul = 100;
  player.cards.clear();
  player.last_card_id = 0;
  player.parties = {};
  // Cards 1 and 2 are the two copies that the awakening lesson needs. The other ten, 3 to 12, are
  // enough to fill a party afterwards.
  for (const int cid : {kFirstAid, kFirstAid, 1, 2, 3, 7, 10, 14, 16, 20, 29, 36}) player.AddCard(cid);
}

TEST(CollectionJourney, Lessons) {
  Collector game(TutorialStep::LevelUpLesson, GrantFirstCards);
  game.TapThrough();
  game.Tap("Tab3");
  game.TapThrough();
  game.Look("character");
  game.TapEach({"Character1", "Back"});
  // During the level lesson the concepts stay out of reach, even after a visit to the character.
  EXPECT_FALSE(game.CanTap("ConceptsTab"));
  game.Tap("Character1");
  game.Look("plus");
  game.Tap("Plus");
  game.Look("confirm");
  game.Tap("強化する");
  game.TapThrough();
  EXPECT_EQ(game.data().tutorial_step(), TutorialStep::AwakeningLesson);
  EXPECT_THAT(game.WordsUnderWhileMoving("Hand"), testing::IsEmpty()) << "the hand that points at the strength tab";

  game.Tap("Tab3");
  game.Look("sub-tab");
  EXPECT_THAT(game.WordsUnderWhileMoving("Hand"), testing::IsEmpty()) << "the hand that points at the concepts";
  game.ExpectOneHandInView();
  game.Tap("ConceptsTab");
  game.TapThrough();
  game.Look("first-aid");
  game.ExpectOneHandInView();
  // The tap on card 3 must do nothing. If it opened that card, card 1 could not be reached next.
  game.TapEach({Card(3), Card(1)});
  game.Look("awaken");
  game.Tap("覚醒する");
  game.Look("material");
  EXPECT_THAT(game.WordsUnderWhileMoving("Hand"), testing::IsEmpty()) << "the hand that points at the material";
  game.TapEach({Card(2), "はい"});
  game.TapThrough();
  EXPECT_EQ(game.data().tutorial_step(), TutorialStep::PartyLesson);
  EXPECT_THAT(game.WordsUnderWhileMoving("Hand"), testing::IsEmpty()) << "the hand that points at the party tab";

  game.Tap("Tab2");
  game.TapThrough();
  game.Look("slots");
  const auto expect_hand_off_words = [&game](std::string_view what) {
    EXPECT_THAT(game.WordsUnderWhileMoving("Hand"), testing::IsEmpty()) << "the hand that points at " << what;
  };
  expect_hand_off_words("the slots");
  game.Tap("Slot0");
  // Checked before TapThrough, while the spoken line is still open.
  expect_hand_off_words("the slots, while the next line is read");
  game.TapThrough();
  game.Look("list");
  expect_hand_off_words("the list");
  game.Tap(Card(12));
  game.TapThrough();
  game.Look("fill");
  // The hint lets either come first.
  for (int slot = 1; slot < kPartySlots; ++slot) {
    // Slot n takes card 12 - n. Odd slots are touched before their card and even ones after it, so
    // slot 1 then card 11, but card 10 then slot 2.
    const std::string slot_name = fmt::format("Slot{}", slot);
    if (slot % 2 == 0) {
      game.TapEach({Card(12 - slot), slot_name});
    } else {
      game.TapEach({slot_name, Card(12 - slot)});
    }
  }
  game.Look("save");
  expect_hand_off_words("the confirm button");
  game.TapEach({"確定", "はい"});
  game.WaitForScene(kStoryScene);
  EXPECT_EQ(game.data().tutorial_step(), TutorialStep::Done);
  EXPECT_EQ(game.Account().parties[0].cards, (std::array{12, 11, 10, 9, 8}));
}

TEST(CollectionJourney, AwakeningLessonIsSkippedWithoutASecondCopy) {
  Collector game(TutorialStep::AwakeningLesson, [](server::Player& player) {
    GrantFirstCards(player);
    // Removes card 1 and so leaves a single copy, with nothing to spend on awakening it.
    player.cards.erase(player.cards.begin());
  });
  game.TapThrough();
  game.TapEach({"Tab3", "ConceptsTab"});
  game.TapThrough();
  EXPECT_EQ(game.data().tutorial_step(), TutorialStep::PartyLesson);
  game.Tap("Tab2");
  game.WaitFor("PartyEditor");
}

}  // namespace
}  // namespace cd::test
