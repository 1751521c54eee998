// The present box, the select ticket and the visiting resident.
#include "engine/ui/finder.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/journeys/home_journey.h"

namespace cd::test {
namespace {

using content::PresentKind;
using ::testing::ElementsAre;

constexpr char kBox[] = "プレゼント";
constexpr char kTakeAll[] = "一括受け取り";
constexpr char kTicket[] = "セレクトチケット 1個";
constexpr char kExchange[] = "これに決める";

TEST_F(HomeJourney, PresentsOneByOne) {
  // This card comes on top of the presents that the account already holds, among them the souls
  // and the ticket used below.
  Enter([](server::Player& player) { player.AddGift({PresentKind::Concept, 104, "お近づきのしるしに。"}); });
  game.Tap(kBox);
  Photograph(kTicket, "box");
  EXPECT_EQ(std::ranges::count(game.ShownTexts(), "有償"), 1) << "the paid gems' row, and it alone, says so";

  // After each fault the present must still be in the list, as the next round taps the same row
  // again.
  for (const Fault fault : {Fault::Dropped, Fault::Refused, Fault::TimedOut}) {
    game.link.FailNext("get_gift", fault);
    game.Tap("1000ソウル");
    Answer(kError);
    ExpectAgreement();
  }
  game.Tap("1000ソウル");
  Answer("1000ソウル\nを受け取りました。");
  // Waiting for the ticket's row makes sure that the list is back before the next line looks for a
  // row that should be missing.
  game.PointOf(kTicket);
  EXPECT_FALSE(game.Sees("1000ソウル"));
  ExpectAgreement();

  game.Tap(game.data().concept_title(104));
  Answer("を受け取りました。");
  game.WaitFor(game.data().chara_name(3));
  Photograph("OK", "new-character");
  game.Tap("OK");
  EXPECT_THAT(game.data().get_concept_new(), ElementsAre(game.Account().cards.back().id));
  // Concept 104 brings character 3, so the one present has to mark both a card and a character as
  // new.
  EXPECT_THAT(game.data().get_chara_new(), ElementsAre(3));
  ExpectAgreement();
}

TEST_F(HomeJourney, PresentsAllAtOnce) {
  Enter([](server::Player& player) {
    player.gifts.clear();
    // The ticket goes in first and is thus the oldest. If it took one of the twenty places, only
    // the souls from 1 to 19 would arrive, 190 in all.
    player.AddGift({PresentKind::Ticket, 1, ""});
    for (int souls = 1; souls <= 23; ++souls) player.AddGift({PresentKind::Souls, souls, "旅のおともに。"});
  });
  const std::int64_t before = game.data().soul;
  game.Tap(kBox);
  game.Tap(kTakeAll);
  game.WaitFor(
      "プレゼントを古い順から最大20個まで一括で受け取ります。\n(セレクトチケットは一括受け取りでは受け取れません。)");
  game.Tap("受け取る");
  game.WaitFor("を受け取りました。");
  Photograph("OK", "received");
  {
    SCOPED_TRACE("every line that the list shows at rest stands whole in it");
    const auto& list = *game.engine().root().FindDescendant("LongDialog")->GetInChildren<ScrollView>();
    const Text& page = *list.content().GetInChildren<Text>();
    const Bounds window = list.widget().ScreenBounds();
    const float size = page.DrawnSize();
    const float pitch = size * page.format.line_spacing;
    const float top = page.widget().ScreenBounds().max.y;
    // The first line is one letter size high and each further line adds one pitch. At size 20,
    // spacing 1.5 and height 620 this gives (31 - 1) / 1.5 + 1 = 21 lines.
    const int lines = static_cast<int>(std::lround((page.PreferredSize().y / size - 1) / page.format.line_spacing)) + 1;
    EXPECT_GT(lines, 20);
    for (int line = 0; line < lines; ++line) {
      const float line_top = top - line * pitch;
      // Heights grow upwards, so a line reaches from line_top down by one letter size. A line cut
      // by the window's edge is neither inside nor outside, and that is what fails.
      const bool inside = line_top - size >= window.min.y - 0.01f && line_top <= window.max.y + 0.01f;
      const bool outside = line_top <= window.min.y + 0.01f || line_top - size >= window.max.y - 0.01f;
      EXPECT_TRUE(inside || outside) << "line " << line;
    }
  }
  game.Tap("OK");
  game.PointOf(kTicket);
  // 1 + 2 + ... + 20 = 210.
  EXPECT_EQ(game.data().soul - before, 210) << "the twenty oldest, not counting the ticket";
  ExpectAgreement();

  // Unlike FailNext, the rule stays in force, so each get_gift from here on is dropped.
  game.link.SetRule([](const std::string& uri) { return uri == "get_gift" ? Fault::Dropped : Fault::None; });
  game.Tap(kTakeAll);
  game.Tap("受け取る");
  game.WaitFor(kError);
  // Gives a run that wrongly went on after the error the time to report its success.
  game.Wait(3);
  EXPECT_FALSE(game.Sees("を受け取りました。"));
  game.Tap("OK");
  game.PointOf("23ソウル");
  // The souls of 21, 22 and 23 and the ticket are left.
  EXPECT_EQ(game.Account().gifts.size(), 4U);
}

// The question says that tickets are not taken at once; asked over tickets alone, the run takes none and says so.
TEST_F(HomeJourney, ABoxOfTicketsAloneIsAskedAboutAndTakesNothingAtOnce) {
  Enter([](server::Player& player) {
    player.gifts.clear();
    player.AddGift({PresentKind::Ticket, 1, ""});
  });
  game.Tap(kBox);
  game.PointOf(kTicket);
  game.Tap(kTakeAll);
  game.Tap("受け取る");
  game.WaitFor("を受け取りました。");
  // The ticket is passed over in the client, so no request goes out for it.
  EXPECT_EQ(game.link.Count("get_gift"), 0);
  game.Tap("OK");
  game.PointOf(kTicket);
  EXPECT_EQ(game.Account().gifts.size(), 1U);
}

TEST_F(HomeJourney, SelectTicket) {
  Enter();
  game.Tap(kBox);
  game.Tap(kTicket);
  Photograph(kExchange, "ticket");
  // The ticket opens on concept 105, which the exchange at the end also takes; one step back from
  // it is 106.
  game.Tap("Previous");
  game.Wait(1);
  game.Tap("概念詳細");
  game.WaitFor(game.data().concept_title(106));
  Photograph("OK", "concept");
  game.Tap("OK");
  game.Tap("キャラ詳細");
  game.WaitFor(game.data().chara_name(6));
  Photograph("OK", "character");
  game.Tap("OK");

  // A refusal leads back to the box, where the ticket still lies.
  game.link.FailNext("get_gift", Fault::Refused);
  game.Tap(kExchange);
  game.Tap("はい");
  Answer(kError);
  game.Tap(kTicket);

  // Both faults fall into one exchange: get_gift is lost and sent again, then use_item is carried
  // out but its reply goes missing. Neither leads back to the box, so the three answers follow one
  // another.
  game.link.FailNext("get_gift", Fault::Dropped);
  game.link.FailNext("use_item", Fault::ReplyLost);
  game.Tap(kExchange);
  game.Tap("はい");
  Answer(kError);
  Answer(kError);
  Answer("が送られました。");
  game.PointOf(game.data().concept_title(105));
  EXPECT_FALSE(game.Sees(kTicket));
  // One request was refused, one dropped and one went through; trying use_item again must not send
  // get_gift once more.
  EXPECT_EQ(game.link.Count("get_gift"), 3);
  // The number is the same as at the start, since the ticket has gone and the chosen card has come
  // in its place.
  EXPECT_EQ(game.Account().gifts.size(), 4U);
}

TEST_F(HomeJourney, ResidentTellsAStoryAndLeavesAPresent) {
  Enter([](server::Player& player) { player.visit_unpaid = true; });
  game.data().SaveTutorialStep(TutorialStep::Done);
  save().Save(save_chara_story_id, 12);
  // With 0 here the resident still has the story to tell; the test after this one sets 1 and gets
  // the visit without it.
  save().Save(save_chara_story_already, 0);
  game.Tap("ホーム");
  game.WaitFor("遊びに来ることがあります。");
  // The story starts beneath the hint at once, and the hint hides neither its box nor the hall's buttons.
  game.WaitFor("あったかそうだにゃ。");
  Photograph("TapNext", "hint");
  const std::vector<Widget*> boxes = FindWidgets(game.engine(), "MessageBox");
  ASSERT_EQ(boxes.size(), 2U);
  // Box 0 and box 1 are the hint's and the story's, in whichever order they are found, so the
  // check does not depend on it.
  EXPECT_TRUE(boxes[0]->ScreenBounds().Intersection(boxes[1]->ScreenBounds()).empty());
  for (const char* button : {"お知らせ", "プレゼント"}) {
    for (const Widget* shown : FindWidgets(game.engine(), button)) {
      for (const Widget* box : boxes) EXPECT_TRUE(shown->ScreenBounds().Intersection(box->ScreenBounds()).empty());
    }
  }
  // A tap goes to the hint, and the story waits for the next.
  game.Tap("TapNext");
  game.WaitFor("物語に関わる話やプレゼントをもらえることもあるのでチェックしましょう。");
  EXPECT_TRUE(game.Sees("あったかそうだにゃ。"));
  while (game.Sees("SystemDialog")) game.Tap("TapNext");
  EXPECT_TRUE(game.Sees("あったかそうだにゃ。"));
  game.WaitUntil([&] { return game.CanTap("TapNext"); }, "the story");
  Photograph("TapNext", "story");

  game.link.FailNext("get_present", Fault::Dropped);
  game.TapThrough();
  Answer(kError);
  Answer("がプレゼントボックスに送られました");
  Settle();
  EXPECT_FALSE(game.CanTap("TapNext"));
  // The dropped request and its second try must leave one present between them, not two.
  EXPECT_EQ(game.Account().gifts.size(), 5U);
  EXPECT_EQ(game.data().tutorial_step(), WithHintShown(TutorialStep::Done, TutorialHint::ResidentVisit));

  // Silences the story's last voice, so that a voice playing after the tap can only come from the
  // tap.
  game.services().sound.StopVoice();
  game.Tap("Visitor");
  EXPECT_TRUE(game.services().sound.Voicesources()[1]->playing());
  Photograph("Visitor", "visit");
}

TEST_F(HomeJourney, TheLeaderTurnsAlikeAloneAndBesideAVisitor) {
  const auto expect_placed = [](const Node& figure, Vec3 position, float turn) {
    EXPECT_LT(glm::distance(figure.local_position(), position), 1e-4f);
    // A quaternion and its negative are the same turn, so the size of the dot product is compared
    // with 1 and its sign is ignored.
    EXPECT_GT(std::abs(glm::dot(figure.local_rotation(), EulerToQuat({0, turn, 0}))), 1 - 1e-6f) << turn;
  };
  Enter();
  Node& figures = *game.engine().root().FindDescendant("Figures");
  ASSERT_EQ(figures.child_count(), 1);
  expect_placed(figures.child(0), Vec3(0), -45);

  save().Save(save_chara_story_id, 12);
  save().Save(save_chara_story_already, 1);
  game.Tap("ホーム");
  game.WaitUntil([&] { return figures.child_count() == 2; }, "the visit");
  Settle();
  // With a visitor the leader moves aside and forward but keeps the turn of -45; the visitor
  // mirrors both the place and the turn.
  expect_placed(figures.child(0), {0.85f, 0, 0.2f}, -45);
  expect_placed(figures.child(1), {-0.85f, 0, 0.2f}, 45);
}

}  // namespace
}  // namespace cd::test
