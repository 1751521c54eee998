// Quests played by touch alone, from the tip panel to each of their endings.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/quest_save.h"
#include "data/texts.h"
#include "dungeon/play/floor_change.h"
#include "dungeon/play/footing.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/route_search.h"
#include "dungeon/play/vitals.h"
#include "engine/render/camera.h"
#include "engine/ui/finder.h"
#include "engine/ui/pointer.h"
#include "tests/support/quest_driver.h"
#include "ui/palette.h"

namespace cd::test {
namespace {

using dungeon::Point;

constexpr int kSecondQuest = 2;
constexpr int kFirstBossQuest = 5;
constexpr int kLastQuest = 100;
constexpr int kSlime = 1;
constexpr float kLongFight = 600.0f;

// The point on the screen to touch for a square, taken at ground height through the main camera as
// it stands now. Once the camera moves, the point has to be worked out again.
Vec2 OnScreen(const QuestDriver& quest, Point cell) {
  return Vec2(quest.game().scene.main_camera->WorldToScreenPoint(WorldPosition(cell, dungeon::kGroundHeight)));
}

/// The upper half of the upright box of a figure on the screen, where its face is.
Bounds FaceOf(const QuestDriver& quest, const dungeon::Actor& actor) {
  // Screen y grows upwards, so the upper half runs from the middle to max: a box from 100 to 300
  // gives 200 to 300.
  const Bounds body = actor.pi->BodyBounds(ScreenProjector(*quest.game().scene.main_camera));
  return {{body.min.x, body.center().y}, body.max};
}

/// The one hand that is shown points at the control: its tip lies on it.
void ExpectHandOn(QuestDriver& quest, std::string_view control) {
  const std::vector<Widget*> hands = FindWidgets(quest.engine(), "Hand");
  // Fatal, since the lines below read the first hand.
  ASSERT_EQ(hands.size(), 1U) << control;
  const Bounds hand = hands.front()->ScreenBounds();
  const Bounds target = FindWidgets(quest.engine(), control).at(0)->ScreenBounds();
  EXPECT_FALSE(hand.Intersection(target).empty())
      << "the hand stands at " << hand.min.x << ", " << hand.min.y << " off " << control << " at " << target.min.x
      << ", " << target.min.y;
}

/// Where the finger of the one hand that is shown touches, a little inside the edge it points from.
Vec2 FingerOf(const QuestDriver& quest) {
  constexpr float kInside = 4;
  const std::vector<Widget*> hands = FindWidgets(quest.engine(), "Hand");
  EXPECT_EQ(hands.size(), 1U);
  const Widget& hand = *hands.at(0);
  const Bounds bounds = hand.ScreenBounds();
  const float width = bounds.max.x - bounds.min.x;
  // Turned over, it points down.
  if (std::abs(hand.node().euler().z) > 90.0f) return {bounds.min.x + width * 0.6f, bounds.min.y + kInside};
  // The finger lies off the middle of the picture, at two fifths of its width, and kInside below
  // the top edge. For a hand from 100 to 200 across and 50 to 150 up that is (140, 146). Turned
  // over, the picture is mirrored, which gives (160, 54) above.
  return {bounds.min.x + width * 0.4f, bounds.max.y - kInside};
}

/// The won cards are shown for their names, which read as the rest of the game does however many there are.
void ExpectWonNamesRead(const QuestDriver& quest) {
  for (const ConceptRef& card : quest.data().gacha_concepts) {
    const std::string title = quest.data().concept_title(card->concept_id);
    EXPECT_GE(quest.LetterSize(title), theme::kSmall) << title;
  }
}

/// Keeps a finger on the control until `text` shows, takes a picture and lets go.
void HoldToRead(QuestDriver& quest, std::string_view control, std::string_view text, std::string_view shot) {
  const Vec2 point = quest.PointOf(control);
  // Pressed through the input itself because a tap would let go again, and the text is expected to
  // last just as long as the finger stays down.
  quest.engine().input().Press(point);
  quest.WaitFor(text);
  quest.Wait(0.4f);
  quest.Shot(shot);
  quest.engine().input().Release(point);
  // A few frames for the text to go before it is checked to be gone.
  quest.Step(3);
  EXPECT_FALSE(quest.Sees(text));
}

// Screen y grows upwards, hence the positive offset. Waiting for the turn lets the next step start
// with input open again.
void SwipeUp(QuestDriver& quest, std::string_view card) {
  const Vec2 point = quest.PointOf(card);
  quest.Drag(point, point + Vec2(0, 120));
  quest.WaitForTurn();
}

/// Switches auto mode on whenever it has stopped, until `done`.
void PlayOnAutoUntil(QuestDriver& quest, const std::function<bool()>& done, std::string_view what) {
  // The condition keeps the fight going while it is polled: talk is tapped away first, then auto
  // mode is switched on again if input is open and it has stopped. done is asked last, so it sees
  // the state after these taps.
  const auto seen = [&] {
    if (quest.CanTap("TapNext")) quest.TapThrough();
    if (quest.game().turn.input_ok && !quest.game().autoplay.automode) quest.Tap("オート");
    return done();
  };
  quest.WaitUntil(seen, what, kLongFight);
}

/// The same, until `text` shows.
void PlayOnAutoUntil(QuestDriver& quest, std::string_view text) {
  PlayOnAutoUntil(quest, [&] { return quest.Sees(text); }, text);
}

// Each floor is left through FloorUp once its turn has begun. The loop ends as soon as the last
// floor is reached, without waiting for its turn, so callers wait or tap through talk themselves.
void SkipToLastFloor(QuestDriver& quest) {
  while (!quest.game().on_last_floor()) {
    quest.WaitForTurn();
    FloorUp(quest.game());
  }
}

/// The tap of a player in a hurry, who does not stop to see what it did.
void HastyTap(QuestDriver& quest, Vec2 point, int frames_after) {
  // Goes to the input directly, with none of the waiting that the other steps do. One tap takes
  // frames_after + 1 frames, which sets the pace when taps follow each other.
  quest.engine().input().Press(point);
  quest.Step();
  quest.engine().input().Release(point);
  quest.Step(frames_after);
}

/// Walks over two squares of lava with 3 HP.
void BurnToDeath(QuestDriver& quest) {
  // SetHp takes a change, not a total: from 50 HP it is given -47, which leaves 3. The tapped
  // square is the far one of the two lava squares, so the walk crosses both.
  SetHp(quest.game(), 3 - quest.game().player.player_hp);
  quest.TapSquare({3, 2});
  quest.WaitFor("コンティニュー");
  quest.Wait(0.5f);
}

// Goes through the controls of one floor in a fixed order. The steps build on each other: the turn
// count is checked along the way, the item used is the one gained on the way, and the log is read
// after the fight.
TEST(QuestJourney, Controls) {
  const DrawnFloor cellar{.rows = {"#############",  //
                                   "#..a..C##...#",  //
                                   "#.....~##...#",  //
                                   "#B.....,,.>.#",  //
                                   "#..H..R##...#",  //
                                   "#..@..?######",  //
                                   "#############"},
                          .monsters = {{'a', kSlime}}};
  QuestDriver quest;
  quest.SetParty({.lv = 12, .concepts = {{14}, {3}, {44}, {75}, {66}}});
  // The same floor twice, so that there is a second stage for the menu's "1/2" and for the last
  // step to reach.
  quest.Choose({cellar, cellar});
  quest.Open();
  quest.CloseTip();
  quest.Wait(1.5f);
  quest.Shot("start");

  // A drag from the player's own square turns him towards the finger. Neither this nor holding a
  // finger on a control may spend a turn, which the count of 0 below confirms.
  quest.Drag(OnScreen(quest, cellar.Find('@')), OnScreen(quest, cellar.Find('H')));
  EXPECT_EQ(quest.floor().now_direction, DirectionCode::Up);
  HoldToRead(quest, "Concept0", "使用回数", "concept");
  // substr counts bytes. Twelve bytes hold four characters of three bytes each, the size of kana
  // and common kanji in UTF-8, so a cut at a multiple of three does not split one of them.
  HoldToRead(quest, "buff1", status_explain(StatusId::Barrier50).substr(0, 12), "status");
  EXPECT_EQ(quest.floor().turn_count, 0);

  quest.TapSquare(cellar.Find('H'));
  quest.WaitForTurn();
  quest.Tap("アイテム");
  HoldToRead(quest, "Item0", "Explain", "item");
  SwipeUp(quest, "Item0");
  // The item gained by the step onto 'H' was the only one, so using it leaves the belongings
  // empty.
  EXPECT_TRUE(quest.game().player.belongings.empty());
  quest.Tap("概念");

  // A tap on the player's own square brings up the ring that holds the attack button.
  quest.TapSquare(quest.floor().pos());
  quest.Wait(0.3f);
  quest.Shot("ring");
  quest.Tap("攻撃");
  quest.WaitForTurn();
  // One turn each for the step, the item and the strike.
  EXPECT_EQ(quest.floor().turn_count, 3);
  quest.Shot("fight");

  quest.Tap("ログ");
  quest.Wait(0.5f);
  EXPECT_TRUE(quest.Sees("の効果発動！"));
  quest.Shot("log");
  quest.Tap("Close");
  quest.Tap("Menu");
  quest.Wait(0.5f);
  EXPECT_TRUE(quest.Sees("1/2"));
  quest.Shot("menu");
  quest.Tap("閉じる");

  const Node& camera = *quest.game().scene.camera;
  const Vec2 eye = quest.PointOf("Eye");
  // Dragging the eye moves the camera sideways and in depth but leaves its height alone: the
  // screen's y goes into the world's z. A tap on the eye brings it back to camera_first_pos.
  quest.Drag(eye, eye - Vec2(100, 100), 20);
  EXPECT_EQ(camera.local_position(), dungeon::camera_first_pos - Vec3(12, 0, 11));
  quest.Shot("looking-around");
  quest.Tap("Eye");
  EXPECT_EQ(camera.local_position(), dungeon::camera_first_pos);

  quest.Tap("オート");
  quest.Wait(0.3f);
  quest.Shot("auto");
  // A touch in the middle of the screen ends auto mode. PlayOnAutoUntil then switches it on again
  // by itself.
  quest.TapAt(kDesignSize / 2.0f);
  EXPECT_FALSE(quest.game().autoplay.automode);
  PlayOnAutoUntil(quest, "STAGE 2/2");
  quest.Shot("stage");
}

TEST(QuestJourney, Tutorial) {
  QuestDriver quest;
  quest.data().SaveTutorialStep(TutorialStep::TutorialQuest);
  quest.Play(1);
  // Taps on through the talk until the text shows, takes the picture while it is there, then reads
  // the rest and waits for the turn. The ASSERT leaves just this lambda, so the bound of 100 taps
  // ends the loop but not the test.
  const auto read = [&quest](std::string_view text, std::string_view shot = {}) {
    for (int taps = 0; !quest.Sees(text); ++taps) {
      ASSERT_LT(taps, 100) << text;
      quest.Tap("TapNext");
    }
    if (!shot.empty()) quest.Shot(shot);
    quest.TapThrough();
    quest.WaitForTurn();
    quest.Wait(0.3f);
  };
  // The host's later lines, which no hand that was left on stands beside.
  const auto read_alone = [&](std::string_view text, std::string_view shot = {}) {
    for (int taps = 0; !quest.Sees(text); ++taps) {
      ASSERT_LT(taps, 100) << text;
      quest.Tap("TapNext");
    }
    EXPECT_THAT(FindWidgets(quest.engine(), "Hand"), testing::IsEmpty()) << text;
    read(text, shot);
  };
  const auto go = [&quest](Point cell) {
    quest.TapSquare(cell);
    quest.WaitForTurn();
    quest.Wait(0.3f);
  };
  // Heads for the square in short taps, striking whatever comes near, until something is said.
  const auto advance = [&](Point goal) {
    // Ends when somebody speaks, when the quest is cleared or after 100 taps, so a return does not
    // mean that the goal was reached.
    for (int taps = 0; taps < 100 && !quest.CanTap("TapNext") && !quest.game().progress.cleared; ++taps) {
      const dungeon::FloorController& floor = quest.floor();
      const auto near = std::ranges::find_if(floor.enemies, [&](const dungeon::Enemy* enemy) {
        return Distance(enemy->pos(), floor.pos()) == 1 &&
               !RouteCheck(floor, *enemy->now_masu, DirectionOf(enemy->pos() - floor.pos()));
      });
      const std::vector<DirectionCode> route = SearchRoute(floor, goal);
      // Nothing to strike and no way to take, as when the player already stands on the goal.
      if (near == floor.enemies.end() && route.empty()) return;
      // Taps the neighbouring square, not the goal itself, so that the walk can be stopped by talk
      // or an enemy after each step.
      quest.TapSquare(near != floor.enemies.end() ? (*near)->pos() : floor.pos() + dungeon::StepOf(route.front()));
      quest.Wait(3.0f);
    }
  };

  quest.Wait(2.0f);
  quest.Shot("survey");
  read("次の部屋まで");
  advance({5, 17});
  read("攻撃ボタンをタップ", "swing");
  // In this lesson the tap on the next square must not move the player, as the check below shows;
  // he has to tap where the hand points.
  go({5, 16});
  EXPECT_EQ(quest.floor().pos(), (Point{5, 17}));
  // Where the hand shows, which is where a player taps.
  const Vec2 finger = FingerOf(quest);
  // Tapping the hand's finger instead of a known square proves that the hand shows the right
  // place: the direction ring has to open from it.
  quest.TapAt(finger);
  quest.Wait(0.3f);
  ASSERT_TRUE(quest.game().touch.direction_changing) << "the hand's finger at " << finger.x << ", " << finger.y;
  ExpectHandOn(quest, "攻撃");
  quest.Tap("攻撃");
  read("目の前の敵を", "attack");
  advance({5, 16});
  read("離れた敵を");
  quest.Shot("swipe");
  EXPECT_THAT(quest.WordsUnderWhileMoving("Hand"), testing::IsEmpty()) << "the hand that swipes up the first card";
  SwipeUp(quest, "Concept0");
  read("左上の数字", "uses");
  advance({9, 14});
  read("初期位置に", "eye");
  advance({12, 13});
  read("拾ってみましょう");
  // advance stops at the first word spoken, perhaps short of the goal, so the same goal is given
  // again to finish the walk once the talk is read.
  advance({12, 13});
  advance({14, 13});
  read("同じように");
  quest.Shot("item-tab");
  EXPECT_THAT(quest.WordsUnderWhileMoving("Hand"), testing::IsEmpty()) << "the hand that points at the item tab";
  advance({13, 7});
  read_alone("一対一");
  advance({5, 4});
  read_alone("階段をおあがり", "stairs");
  advance({5, 4});
  read_alone("なるべく多く", "goal");
  EXPECT_EQ(quest.game().progress.now_floor, 1);
}

TEST(QuestJourney, ALeapOnTheGoal) {
  QuestDriver quest;
  quest.SetParty({.chara = 2, .lv = 30});
  quest.Play(kSecondQuest);
  SkipToLastFloor(quest);
  PlayOnAutoUntil(quest, "QUEST CLEAR");
  // Auto mode ends the quest on the goal itself, so the figure has to stand on the stairs' square
  // while the clear is shown.
  EXPECT_EQ(quest.floor().now_masu->masu_status, MasuStatus::Stairs);
  // At the top of the leap, with the hem of his coat at its highest over the goal.
  quest.Wait(1.2f);
  quest.Shot("leap");
}

TEST(QuestJourney, BossAndReward) {
  QuestDriver quest;
  quest.SetParty({.chara = 2, .lv = 30, .concepts = {{14}, {3}, {44}, {75}, {83}}});
  quest.Play(kFirstBossQuest);
  // Taken after the quest has started, so that the differences below come from its result and not
  // from setting out.
  const server::Player before = quest.Account();
  quest.Tap("倍速");
  PlayOnAutoUntil(quest, "STAGE 2/3");
  quest.WaitForTurn();
  quest.Shot("second-floor");
  PlayOnAutoUntil(quest, "BossName");
  // Taking the camera's usual offset from its position gives the square it looks at. While the
  // boss's name shows, this has to be the boss's square and not the player's.
  EXPECT_EQ(dungeon::CellAt(quest.game().scene.camera->position() - dungeon::camera_first_pos),
            quest.floor().enemies.front()->pos());
  quest.Shot("boss");
  // Within two squares the boss is near enough for its figure and the auto badge to share the
  // screen.
  const auto face_to_face = [&] {
    const std::vector<dungeon::Enemy*>& enemies = quest.floor().enemies;
    return !enemies.empty() && enemies.front()->visible && Distance(enemies.front()->pos(), quest.floor().pos()) <= 2;
  };
  PlayOnAutoUntil(quest, face_to_face, "the boss");
  quest.Step();
  // The badge is looked up next, so auto mode has to be on at this moment; PlayOnAutoUntil may
  // have found it stopped a frame before.
  ASSERT_TRUE(quest.game().autoplay.automode);
  const Bounds badge = FindWidgets(quest.engine(), "Badge").at(0)->ScreenBounds();
  EXPECT_TRUE(badge.Intersection(FaceOf(quest, *quest.floor().enemies.front())).empty())
      << "the auto badge at " << badge.min.y << " to " << badge.max.y << " lies over the boss's face";
  quest.Shot("boss-bar");
  PlayOnAutoUntil(quest, "QUEST CLEAR");
  quest.Wait(2.5f);
  quest.Shot("clear");

  // A copy, because the dungeon and its player are gone by the time the result is compared.
  const dungeon::PlayerState player = quest.game().player;
  quest.WaitFor("RANK UP!");
  quest.Shot("rank-up");
  quest.WaitFor("初回クリア");
  quest.Wait(0.6f);
  quest.Shot("result");
  ExpectWonNamesRead(quest);
  const server::Player after = quest.Account();
  EXPECT_TRUE(after.cleared_quests.contains(kFirstBossQuest));
  // The first clear doubles the souls: 350 gathered are paid as 700, and the result reads "350 ×
  // 2.00 =".
  EXPECT_EQ(after.soul - before.soul, player.soul * 2);
  // One card for each chest and one more for the first clear, so three chests bring four cards.
  EXPECT_EQ(after.cards.size() - before.cards.size(), player.treasure.size() + 1);
  EXPECT_TRUE(quest.Sees(fmt::format("{} × 2.00 =", player.soul)));
  EXPECT_TRUE(quest.Sees(fmt::format("RANK{}", quest.server().catalog().RankAt(after.experience))));

  quest.Tap("次へ");
  quest.WaitForScene(kStoryScene);
  // With the result handed in, nothing may be left that would start this quest again.
  EXPECT_FALSE(quest.data().save().Exists(save_quest_start_id));
}

TEST(QuestJourney, HintAndAFullHaul) {
  QuestDriver quest;
  quest.data().SaveTutorialStep(TutorialStep::AwakeningLesson);
  quest.Play(kFirstBossQuest);
  quest.WaitFor("自動でダンジョンを探索します。");
  quest.Shot("auto-hint");
  quest.TapThrough();

  // Fills the haul to its limit without opening a chest, so that the result has to lay out the
  // greatest number of cards.
  quest.game().player.treasure.assign(rules::kMostChests, 1);
  SkipToLastFloor(quest);
  quest.TapThrough();
  // On the last floor there is no next one to go to, so this ends the quest and brings up the
  // result.
  FloorUp(quest.game());
  quest.WaitFor("RESULT");
  quest.Shot("face-down");
  quest.WaitFor("次へ");
  quest.Wait(0.5f);  // The first clear's card turns as the button shows.
  quest.Shot("face-up");
  // The full haul plus the card for the first clear.
  EXPECT_EQ(quest.data().gacha_concepts.size(), rules::kMostChests + 1);
  ExpectWonNamesRead(quest);
}

TEST(QuestJourney, LastBossAppears) {
  QuestDriver quest;
  quest.SetParty({.chara = 6, .lv = 40});
  quest.Play(kLastQuest);
  SkipToLastFloor(quest);
  quest.Wait(5.0f);
  quest.Shot("light");
  quest.WaitFor("TapNext");
  quest.Wait(1.0f);
  quest.Shot("revealed");
  quest.TapThrough();
  quest.WaitForTurn();
  // The scene of the boss's appearance has to give the camera back where play expects it.
  EXPECT_EQ(quest.game().scene.camera->local_position(), dungeon::camera_first_pos);
}

TEST(QuestJourney, ContinueThenGameOver) {
  QuestDriver quest;
  // Thirteen gems in two purses, while a revival costs ten. The free ones go first: 4 free and 6
  // charged are spent, which leaves 3 charged, the number expected both in the game and on the
  // server.
  quest.ChangeAccount([](server::Player& player) {
    player.free_gem = 4;
    player.charge_gem = 9;
  });
  quest.SetParty({.concepts = {{14}, {3}}});
  quest.Play({{.rows = {"#####", "#####", "#@^^#", "#####"}}}, {.tile_set = 4});
  BurnToDeath(quest);
  quest.Shot("continue");

  // The first request to revive is lost, "OK" closes the error and the second goes through. The 3
  // gems left show that the lost one was not charged.
  quest.link.FailNext("revive", Fault::Dropped);
  for (const char* control : {"復活する", "はい", "OK", "復活する", "はい"}) quest.Tap(control);
  quest.WaitForTurn();
  EXPECT_EQ(quest.game().player.player_hp, quest.game().player.player_hp_max);
  EXPECT_EQ(quest.data().charge_gem, 3);
  EXPECT_EQ(quest.Account().charge_gem, 3);

  // Down to 1 HP, so a single step back onto lava is enough.
  SetHp(quest.game(), 1 - quest.game().player.player_hp);
  quest.TapSquare({2, 2});
  for (const char* control : {"復活する", "はい"}) quest.Tap(control);
  // With 3 gems left of the 10 needed, 7 are missing.
  quest.WaitFor("7個足りません");
  for (const char* control : {"キャンセル", "リタイア", "はい"}) quest.Tap(control);
  quest.Wait(3.0f);
  quest.Shot("game-over");
  quest.Tap("ホームへ");
  quest.WaitUntil([&] { return quest.engine().scene().name == kMainScene; }, "home");
  // After giving up, no saved state of the quest may remain to be taken up again.
  EXPECT_FALSE(LoadQuestSnapshot(quest.data()));
}

TEST(QuestJourney, Retirement) {
  QuestDriver quest;
  quest.Play(2);
  // Retiring is refused once with "いいえ" and then confirmed, so both answers are tried.
  for (const char* control : {"倍速", "Menu", "リタイア", "いいえ", "リタイア", "はい", "ホームへ"}) quest.Tap(control);
  quest.WaitForScene(kMainScene);
  // The speed set by "倍速" is the engine's time scale; it must not follow the player out of the
  // dungeon.
  EXPECT_EQ(quest.engine().time().scale, 1.0f);
  EXPECT_FALSE(quest.data().save().Exists(save_quest_start_id));
  // A quest that was given up sends no result to the server.
  EXPECT_EQ(quest.link.Count("quest_results"), 0);
}

TEST(QuestJourney, TheTapsThatCloseADialogMoveNobody) {
  QuestDriver quest;
  quest.Play({{.rows = {"#####", "#@..#", "#...#", "#####"}}});
  quest.WaitForTurn();
  const Point start = quest.floor().pos();
  constexpr char kLine[] = "行きたい場所をタップするとそこまで移動します。";
  quest.services().dialogs.ShowSystemDialog({kLine});
  quest.WaitFor(kLine);
  quest.Wait(1.0f);
  const Vec2 square = OnScreen(quest, {3, 2});
  // The first tap closes the dialog and the second comes two frames later on the same spot.
  // Neither may reach the square beneath, though it is one the player could walk to.
  HastyTap(quest, square, 1);
  EXPECT_FALSE(quest.Sees(kLine));
  HastyTap(quest, square, 1);
  quest.Wait(1.0f);
  EXPECT_EQ(quest.floor().pos(), start);

  quest.TapSquare({3, 2});
  quest.WaitForTurn();
  EXPECT_NE(quest.floor().pos(), start) << "the squares take taps again after a moment";
}

TEST(QuestJourney, HastyTapsOnNextStayOffTheHomeTabs) {
  // HastyTap adds a frame of pressing, so these are taps four and six frames apart.
  for (const int frames_apart : {3, 5}) {
    QuestDriver quest;
    quest.Play(kSecondQuest);
    SkipToLastFloor(quest);
    quest.WaitForTurn();
    FloorUp(quest.game());
    // Kept as a point because the button goes away with its scene while the finger goes on tapping
    // the same place.
    const Vec2 next = quest.PointOf("次へ");
    // Until the home scene has come, and for the moment after it in which the scene spends touches.
    while (quest.engine().scene().name != kMainScene) HastyTap(quest, next, frames_apart);
    const double came = quest.clock().Elapsed();
    while (quest.clock().Elapsed() - came < PointerEvents::kSettleSeconds - 0.1) HastyTap(quest, next, frames_apart);
    // The loop above stops a little before touches count again, so every tap in it ought to have
    // been spent; this gives a wrongly taken one time to open its screen.
    quest.Wait(1.0f);
    // If this list is active, a tap meant for "次へ" has fallen through to a home tab.
    const Node* strength = quest.engine().root().FindDescendant("StrengthLists");
    EXPECT_FALSE(strength && strength->active_in_hierarchy()) << "taps " << frames_apart + 1 << " frames apart";
  }
}

// A player who goes on tapping, five times a second, is heard as soon as the moment after what took a touch has
// passed: two such taps at the most are spent.
TEST(QuestJourney, TapsInAHurryAreHeardOnceTheMomentAfterATakenTouchHasPassed) {
  constexpr int kMostSpentTaps = 2;
  QuestDriver quest;
  quest.Choose({{.rows = {"#####", "#@..#", "#...#", "#####"}}});
  quest.Open();
  quest.WaitFor("Tap Next");
  const Vec2 tip = quest.PointOf("TipNext");
  quest.TapFastUntil(tip, [&] { return !quest.Sees("Tap Next"); }, "the tip panel to close");
  const Point start = quest.floor().pos();
  // TapFastUntil gives back the number of taps it took. Two may be spent in the moment after the
  // panel closes, so the third at the latest has to move the player.
  EXPECT_LE(quest.TapFastUntil(
                OnScreen(quest, {3, 2}), [&] { return quest.floor().pos() != start; }, "a step"),
            kMostSpentTaps + 1)
      << "the first tap on a square after the one that closed the tip panel";

  // A dialog opened from the close of another keeps the box up, so that the closing tap takes nothing; this one opens
  // once the tap has closed the dialog before it.
  quest.WaitForTurn();
  const std::string kLast = "行きたい場所をタップするとそこまで移動します。";
  quest.services().dialogs.ShowSystemDialog({"はい。"});
  quest.WaitFor("はい。");
  quest.Wait(1.0f);
  const Vec2 box = quest.PointOf("TapNext");
  quest.TapFastUntil(box, [&] { return !quest.Sees("SystemDialog"); }, "the dialog to close");
  // Opened after the earlier dialog has gone, so its first line meets the rest of the moment that
  // the closing tap began. Reaching kLast takes one heard tap, hence the same limit of three.
  quest.services().dialogs.ShowSystemDialog({"次へ。", kLast});
  EXPECT_LE(quest.TapFastUntil(
                box, [&] { return quest.Sees(kLast); }, "the next line"),
            kMostSpentTaps + 1)
      << "the first tap on a dialog's line after the one that closed the dialog before it";
}

}  // namespace
}  // namespace cd::test
