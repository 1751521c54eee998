// From an empty folder to the first boss, by touch alone and with only what the game gives.

#include <gtest/gtest.h>

#include "data/lists.h"
#include "dungeon/game_controller.h"
#include "dungeon/play/floor_change.h"
#include "dungeon/play/footing.h"
#include "engine/render/camera.h"
#include "tests/support/driver.h"

namespace cd::test {
namespace {

using dungeon::Point;

// The concept_id that LearnToGrow looks for among the player's cards; it needs two of them.
constexpr int kFirstAid = 4;
constexpr int kFirstBossQuest = 5;
constexpr float kLongQuest = 1800.0f;
constexpr char kWitchInvitation[] = "タップして星を詠む";

// The journeys are built from two loops here: ReadUntil gets past talk to a control, and PlayQuest
// runs a quest whose moves come from the callback it is given. Both poll through Driver::WaitUntil
// with conditions that tap as well as look.
class Newcomer : public Driver {
 public:
  using Driver::Driver;

  void TapInTurn(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) Tap(control);
  }

  /// Reads what is said until `control` can be touched.
  void ReadUntil(std::string_view control) {
    // This condition acts as well as checks. Each pass waits, dismisses an "OK" or "あとで" if one
    // can be tapped, then reads any talk. A pass that read something counts as not quiet even if
    // the control is already there, so a line that follows is met by the next pass.
    const auto quiet = [&] {
      Wait(1.0f);
      for (const char* answer : {"OK", "あとで"}) {
        if (CanTap(answer)) Tap(answer);
      }
      return !Read() && CanTap(control);
    };
    WaitUntil(quiet, control, 4 * kPatience);
  }

  void Look(std::string_view shot) {
    Wait(0.8f);
    Shot(shot);
  }

  void TakeLoginBonus() {
    ReadUntil("ストップ");
    TapInTurn({"ストップ", "受け取る"});
  }

  /// Sets out on the quest that is on show, and comes home again. False after a defeat.
  bool PlayQuest(const std::function<void()>& take_turn) {
    ReadUntil("出発");
    Tap("出発");
    // Read comes first, so a pass in which somebody spoke cannot end the wait; the scene name is
    // looked at once the talk is over.
    WaitUntil([&] { return !Read() && engine().scene().name == kDangeonScene; }, "the quest", 4 * kPatience);
    // Polling this is what plays the quest. Dialogs and the tip panel are cleared before a turn is
    // taken, and take_turn is called when nobody spoke in this pass, input is open and data().wait
    // is zero. The quest is over when "次へ" shows after a win or "復活する" after a defeat.
    const auto ended = [&] {
      if (CanTap("OK")) {
        Look("controls");
        Tap("OK");
      }
      if (Sees("Tap Next") && CanTap("TipNext")) Tap("TipNext");
      if (!Read() && quest().turn.input_ok && data().wait == 0) take_turn();
      return CanTap("次へ") || CanTap("復活する");
    };
    WaitUntil(ended, "the quest's end", kLongQuest);
    // Noted before the taps below leave the screen that tells a win from a defeat. A defeat is
    // answered by retiring, not by reviving.
    const bool won = CanTap("次へ");
    won ? Tap("次へ") : TapInTurn({"リタイア", "はい", "ホームへ"});
    WaitUntil([&] { return !Read() && engine().scene().name == kMainScene; }, "home", 4 * kPatience);
    return won;
  }

  /// Strikes what is near, or else makes for the chests and then the way on.
  void FollowTheTutorial() {
    const dungeon::FloorController& floor = quest().floor();
    // Remembered before the tap, so that after it an unchanged count shows that no turn was spent,
    // and the card in the first slot is swiped instead.
    const int turn = floor.turn_count;
    // An enemy counts when it stands one square away and RouteCheck finds nothing between;
    // otherwise the tap goes towards the goal.
    const auto near = std::ranges::find_if(floor.enemies, [&](const dungeon::Enemy* enemy) {
      return Distance(enemy->pos(), floor.pos()) == 1 &&
             !RouteCheck(floor, *enemy->now_masu, DirectionOf(enemy->pos() - floor.pos()));
    });
    // When the lesson's square is the player's own, the tap on himself and then "攻撃" come before
    // any enemy or goal.
    if (quest().touch.tutorial_next == floor.pos()) {
      TapSquare(floor.pos());
      Tap("攻撃");
    } else if (near != floor.enemies.end()) {
      TapSquare((*near)->pos());
    } else {
      TapSquare(NextSquare());
    }
    Wait(1.0f);
    // A lesson that lets nothing else be done is the one about cards.
    if (floor.turn_count == turn && quest().turn.input_ok && CanTap("Concept0")) Swipe("Concept0");
  }

  /// Auto mode, with first aid from the first slot when it stops for want of HP.
  void FightOnAuto() {
    const dungeon::PlayerState& player = quest().player;
    if (quest().autoplay.automode) return;
    // With a maximum of 100 HP the card is swiped at 49 but not at 50. Input is checked again
    // below, so if the swipe has taken the turn, auto mode waits for a later call.
    if (player.player_hp < player.player_hp_max / 2) Swipe("Concept0");
    if (quest().turn.input_ok && CanTap("オート")) Tap("オート");
  }

  void SkipTheFloor() { FloorUp(quest()); }

  // Leaves without strengthening when the souls do not reach the next level. The level is read
  // from kGuestCharaId while the tap goes to Character1, so these have to be the same character.
  void SpendSouls() {
    TapInTurn({"Tab3", "Character1", "最大"});
    if (data().soul < next_exp(data().FindCharacter(kGuestCharaId)->lv + 1)) return;
    Tap("強化する");
    WaitFor("LEVEL UP!");
  }

 private:
  // Tells whether there was anything to read, and has read it by then. Callers use !Read() for
  // "nobody is speaking now".
  bool Read() {
    if (!CanTap("TapNext")) return false;
    TapThrough();
    return true;
  }

  // Looked up in the current scene at each call, since scenes change during a journey. The result
  // is dereferenced, so call it while the dungeon scene is up.
  dungeon::GameController& quest() const { return *engine().scene().GetInChildren<dungeon::GameController>(); }

  /// The neighbour on the way to a chest, or else to the stairs.
  Point NextSquare() const {
    // Searches breadth first from the goal back to the player, so the square that first touches
    // him is the next step of a shortest way. In a straight corridor with the goal three steps
    // off, reached grows to the goal and the two squares after it, and the last of these is
    // returned.
    const dungeon::FloorController& floor = quest().floor();
    // The first chest in the list is the goal, not the nearest. Without a chest the stairs are,
    // and the floor must have them because the result of that search is dereferenced.
    const auto chest =
        std::ranges::find(floor.sp_objs, dungeon::SpecialObjectType::Chest, &dungeon::SpecialObject::type);
    std::vector<const dungeon::Masu*> reached{
        chest != floor.sp_objs.end()
            ? (*chest)->now_masu
            : &*std::ranges::find(floor.masus, MasuStatus::Stairs, &dungeon::Masu::masu_status)};
    // Goes by index because push_back may move the vector's storage while it is being walked.
    // Holds keeps out squares already reached, which also makes the search end.
    for (std::size_t index = 0; index < reached.size(); ++index) {
      for (const DirectionCode way :
           {DirectionCode::Up, DirectionCode::Left, DirectionCode::Right, DirectionCode::Down}) {
        const dungeon::Masu* next = reached[index]->GetMasu(way);
        if (next && next->pos == floor.pos()) return reached[index]->pos;
        if (next && !next->solid() && !Holds(reached, next)) reached.push_back(next);
      }
    }
    // No way was found; the caller then taps the player's own square.
    return floor.pos();
  }

  void TapSquare(Point cell) {
    TapAt(Vec2(quest().scene.main_camera->WorldToScreenPoint(WorldPosition(cell, dungeon::kGroundHeight))));
  }

  void Swipe(std::string_view card) {
    const Vec2 point = PointOf(card);
    Drag(point, point + Vec2(0, 120));
  }
};

// Outside the dungeon a card's control carries the card's id, so card 7 is "Concept7"; in the
// dungeon "Concept0" is the first slot.
std::string CellOf(const ConceptField& card) { return fmt::format("Concept{}", card.id); }

void Arrive(Newcomer& game) {
  game.Launch();
  game.TapInTurn({"TapStart", "同意する", "はじめから"});
  game.WaitForScene(kStoryScene);
  game.TapThrough();
  game.WaitForScene(kGachaScene);
  game.WaitFor("星詠みの魔女");
  // No invitation to tap stands half behind the host's words while he talks.
  EXPECT_FALSE(game.Sees(kWitchInvitation));
  game.TapThrough();
  game.WaitFor(kWitchInvitation);
  game.Look("the-witch");
  game.TapAt(kDesignSize / 2.0f);
  game.Tap("すべてめくる");
  game.Wait(4.0f);
  while (game.Sees("NewCharacter")) game.Tap("OK");
  game.Look("first-cards");
  game.Tap("戻る");
}

void PlayTutorialQuest(Newcomer& game) {
  game.ReadUntil("Tab1");
  game.Look("to-the-quests");
  game.Tap("Tab1");
  // The first Row opens a group and the second picks a quest in it.
  for (const char* control : {"Normal", "Row", "Row"}) {
    game.Look("quest-lesson");
    game.Tap(control);
  }
  game.ReadUntil("出発");
  game.Look("setting-out");
  // A failed ASSERT leaves just this function, so the test wraps the call in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  ASSERT_TRUE(game.PlayQuest([&] { game.FollowTheTutorial(); }));
}

void LearnToGrow(Newcomer& game) {
  game.ReadUntil("Tab3");
  game.Tap("Tab3");
  game.TapThrough();
  game.Look("level-up-lesson");
  game.TapInTurn({"Character1", "Plus"});
  game.Look("one-level");
  game.Tap("強化する");
  game.TapThrough();

  game.TapInTurn({"Tab3", "ConceptsTab"});
  game.TapThrough();
  game.Look("awakening-lesson");
  // The first of these is awakened and the second is given up as its material, so the first is the
  // one that can still go into the party.
  std::vector<std::string> first_aids;
  for (const ConceptRef& card : game.data().concepts) {
    if (card->concept_id == kFirstAid) first_aids.push_back(CellOf(*card));
  }
  ASSERT_GE(first_aids.size(), 2u);
  game.TapInTurn({first_aids[0], "覚醒する"});
  game.Look("material");
  game.TapInTurn({first_aids[1], "はい"});
  game.TapThrough();

  game.ReadUntil("Tab2");
  game.Tap("Tab2");
  game.TapThrough();
  for (int slot = 0; slot < kPartySlots; ++slot) {
    game.ReadUntil(fmt::format("Slot{}", slot));
    if (slot < 2) game.Look("party-lesson");
    game.Tap(fmt::format("Slot{}", slot));
    // First aid goes into slot 0, where FightOnAuto swipes for it when HP is low.
    const std::string card = slot == 0 ? first_aids[0] : CellOf(*game.data().concepts[slot]);
    game.ReadUntil(card);
    game.Tap(card);
  }
  game.Look("party-made");
  game.TapInTurn({"確定", "はい"});
  game.WaitForScene(kStoryScene);
  game.TapThrough();
}

TEST(NewPlayerJourney, ToTheFirstBossAndOntoAnotherDevice) {
  Newcomer game;
  game.device.social_user_id = "4242";
  Arrive(game);
  ASSERT_NO_FATAL_FAILURE(PlayTutorialQuest(game));
  ASSERT_NO_FATAL_FAILURE(LearnToGrow(game));
  EXPECT_EQ(game.data().tutorial_step(), TutorialStep::Done);
  game.TakeLoginBonus();
  game.ReadUntil("Tab3");
  game.Look("home");

  // A defeat leaves cleared_quests as it was, so the same quest is tried again after more souls
  // are spent. Eight quests may be played, lost ones included, before the ninth pass fails the
  // test.
  for (int tries = 0; !game.Account().cleared_quests.contains(kFirstBossQuest); ++tries) {
    ASSERT_LT(tries, 8) << "too hard for a newcomer";
    game.ReadUntil("Tab3");
    game.SpendSouls();
    // The highest cleared quest plus one: with 1 and 2 cleared it is 3. The set is not empty here,
    // as the tutorial quest was won.
    const int next = *game.Account().cleared_quests.rbegin() + 1;
    game.TapInTurn({"Tab1", "Normal", "Row", game.server().catalog().FindQuest(next)->title});
    game.PlayQuest([&] { game.FightOnAuto(); });
  }

  game.ReadUntil("Tab6");
  game.TapInTurn({"Tab6", "アカウント連携", "連携する", "続ける", "OK"});
  // Sharing the world gives the second device the same server, and the same social id lets it take
  // over the first one's account.
  Newcomer second(2, game.world());
  second.device.social_user_id = game.device.social_user_id;
  second.Launch();
  second.TapInTurn({"TapStart", "同意する", "データ引き継ぎ", "続ける"});
  second.WaitForScene(kMainScene);
  second.Look("second-device");
  EXPECT_EQ(second.data().soul, game.data().soul);
  EXPECT_EQ(second.data().parties, game.data().parties);
  EXPECT_EQ(second.data().clear_dungeons, game.data().clear_dungeons);
}

// The floors are skipped: this is about what lies between them. The soak plays them.
TEST(NewPlayerJourney, EveryQuestOpensTheNext) {
  constexpr int kLastEventGroup = 105;
  Newcomer game;
  game.CreatePlayer([](server::Player& player) {
    player.cleared_quests = {1};
    player.extension = 10;
    player.stamina = 9999;
  });
  game.EnterHome();
  game.Tap("Close");
  // Quest 1 is dropped because the player starts with it cleared.
  for (const content::Quest& quest : game.server().catalog().quests | std::views::drop(1)) {
    SCOPED_TRACE(quest.id);
    const bool event = quest.id >= dungeon::kFirstEventQuest;
    game.ReadUntil("Tab1");
    game.TapInTurn({"Tab1", event ? "Events" : "Normal"});
    // Event groups are listed from the latest down: group 105 is row 0 and group 103 is row 2.
    // Normal quests use the first row.
    game.Tap("Row", event ? kLastEventGroup - quest.group : 0);
    game.Tap(quest.title);
    ASSERT_TRUE(game.PlayQuest([&] { game.SkipTheFloor(); }));
    ASSERT_TRUE(game.Account().cleared_quests.contains(quest.id));
    // After the last quest before the events, the game has to say this.
    if (quest.id + 1 == dungeon::kFirstEventQuest) game.WaitFor("これ以降のクエストは");
  }
}

}  // namespace
}  // namespace cd::test
