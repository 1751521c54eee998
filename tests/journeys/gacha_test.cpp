/*
 * Drives the gacha tab, the dealing scene and the trade result by touch, and compares what the
 * game shows and holds with the account on the server. Tests of real draws enter through
 * EnterGachaTab, turn to a banner and then call Draw, Deal and FinishReveal in that order, as each
 * helper starts on the screen where the one before it stops. Tests of the reveal alone skip the
 * draw and put chosen cards into the client's data with OpenResult. Faults set on the link before
 * a request show what a refusal or a lost reply does to gems and cards.
 */
#include <gmock/gmock.h>

#include "collection/gacha/card_table.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/finder.h"
#include "engine/ui/graphic.h"
#include "tests/support/driver.h"
#include "ui/card_picture.h"
#include "ui/palette.h"

namespace cd::test {
namespace {

// A tap here starts the dealing, and after a single draw it also turns the one card.
constexpr Vec2 kMiddle{270, 500};
/// The two left cards of the top row of ten.
constexpr Vec2 kFirstCard{140, 700};
constexpr Vec2 kSecondCard{270, 700};
// Banners, counted from the first.
constexpr int kStepUp = 5;
constexpr int kStandard = 6;
constexpr int kStamina = 7;
constexpr int kLimited = 8;
// The carousel is a ring, so subtracting this count goes round the other way: kStandard -
// kBannerCount is 6 - 9, three pages back from the first banner instead of six forward.
constexpr int kBannerCount = 9;
constexpr int kStaminaDrawPrice = 10;

// The button's point is not used; asking for it keeps callers from going on before a banner with a
// draw is there.
void OpenGachaTab(Driver& game) {
  game.Tap("Tab4");
  game.PointOf("Draw");
}

void EnterGachaTab(Driver& game, const std::function<void(server::Player&)>& grant) {
  game.CreatePlayer([&](server::Player& player) {
    // Before the first quest the step-up draw is the tutorial's free one.
    player.cleared_quests = {1};
    // The grant runs last, so a test may also replace the cleared quests set above.
    grant(player);
  });
  game.EnterHome();
  game.Tap("Close");  // The news.
  OpenGachaTab(game);
}

// The sign of `pages` gives the direction, and 0 turns nothing. The pause after each tap lets the
// carousel come to rest before the next.
void TurnBanners(Driver& game, int pages) {
  for (int page = 0; page < std::abs(pages); ++page) {
    game.Tap(pages > 0 ? "Next" : "Previous");
    game.Wait(0.7f);
  }
}

// Presses a draw button and agrees to the price, but does not wait for the outcome: callers go on
// with Deal, or with the notice or refusal they expect. On the first banner, button 1 is the draw
// of ten.
void Draw(Driver& game, int button = 0) {
  game.Tap("Draw", button);
  game.Tap("はい");
}

// Leaves the cards dealt and still face down, with the button that turns them all on show.
void Deal(Driver& game) {
  game.WaitForScene(kGachaScene);
  game.Step(2);
  game.TapAt(kMiddle);
  game.PointOf("すべてめくる");
  game.Wait(1);
}

/// Turns every card and goes home, past any new characters.
void FinishReveal(Driver& game) {
  game.Tap("すべてめくる");
  // The loop below asks only what is on show at that moment, so without this wait it could end
  // before the first new character came up. The drawn cards stay in gacha_concepts afterwards, and
  // tests still read them there.
  game.Wait(4);
  while (game.Sees("NewCharacter")) game.Tap("OK");
  game.Tap("戻る");
  game.WaitForScene(kMainScene);
  game.PointOf("Draw");
}

/// Opens a result scene on chosen cards, and stays for the first frame in which it takes touches.
void OpenResult(Driver& game, const char* scene, const std::vector<int>& concept_ids) {
  Data& data = game.data();
  // Both lists are emptied first, or a second reveal in the same test would show the earlier cards
  // again.
  data.gacha_concepts.clear();
  data.gacha_charas.clear();
  for (const int concept_id : concept_ids) {
    const MasterRow& row = data.concept_row(concept_id);
    // The id grows with the number of cards held, so no two cards made here share one: with 5
    // held, the next two get 1005 and 1006. These cards exist in the client's data alone, and the
    // server's account knows nothing of them.
    const auto card =
        std::make_shared<ConceptField>(ConceptField{.id = 1000 + static_cast<int>(data.concepts.size()),
                                                    .concept_id = concept_id,
                                                    .rare = data.concept_rare(concept_id),
                                                    .lv = 1,
                                                    .mp = std::stoi(row[ConceptColumn::Uses]),
                                                    .character = std::stoi(row[ConceptColumn::Character])});
    data.concepts.push_back(card);
    data.gacha_concepts.push_back(card);
    // A 0 in the character column means that the concept brings no character, so nothing is queued
    // for it.
    if (card->character != 0) data.gacha_charas.push_back(card->character);
  }
  game.services().dialogs.GoScene(scene);
  game.WaitForScene(scene);
}

/// Opens a result scene on chosen cards, and looks at it a moment.
void Reveal(Driver& game, const char* scene, const std::vector<int>& concept_ids) {
  OpenResult(game, scene, concept_ids);
  game.Wait(1);
}

// Enough for tests that fill the result lists themselves and need no particular gems or cards on
// the account.
void EnterHome(Driver& game) {
  game.CreatePlayer();
  game.EnterHome();
  game.Wait(2);
}

TEST(CollectionJourney, GachaCarousel) {
  Driver game;
  EnterGachaTab(game, [](server::Player& player) { player.free_gem = 1234, player.charge_gem = 77; });
  EXPECT_TRUE(game.Sees("1234") && game.Sees("77"));
  // Expects a resting banner and leaves it as it was, with the explanation closed, so that the
  // carousel can be turned next.
  const auto read_details = [&](std::string_view expected, std::string_view shot) {
    game.Tap("詳細");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Sees(expected)) << expected;
    game.Shot(shot);
    game.Tap("閉じる");
  };
  game.Shot("pickup");
  read_details("欲望のもてなし", "pickup-details");

  game.Drag({440, 600}, {140, 600}, 30);
  game.Wait(2);
  read_details("飽くなき食欲", "swiped-details");

  // The swipe above has already moved one banner on, so 5 - 1 = 4 pages are left to the step-up.
  TurnBanners(game, kStepUp - 1);
  EXPECT_TRUE(game.Sees("ステップ1"));
  game.Shot("step-up");
  read_details("ステップアップガチャは", "standard-details");
  TurnBanners(game, kStamina - kStepUp);
  EXPECT_FALSE(game.Sees("詳細"));
  game.Shot("stamina");
  TurnBanners(game, 1);
  game.Shot("limited");
  read_details("1回限り", "limited-details");

  TurnBanners(game, 1);
  // A second draw button is what tells the first banner here.
  EXPECT_TRUE(game.CanTap("Draw", 1)) << "the first banner follows the last";
}

TEST(CollectionJourney, GachaDrawsAgreeWithTheServer) {
  Driver game;
  EnterGachaTab(game, [](server::Player& player) { player.free_gem = 60, player.charge_gem = 50; });
  const std::size_t cards = game.Account().cards.size();
  TurnBanners(game, kStandard - kBannerCount);
  game.Tap("Draw");
  game.PointOf("いいえ");
  EXPECT_TRUE(game.Sees("スカルジェム5個を使って"));
  game.Shot("confirm");
  game.Tap("いいえ");
  // Saying no must end the matter in the client, before any request goes out.
  EXPECT_EQ(game.link.Count("gacha"), 0);

  Draw(game);
  Deal(game);
  game.Shot("single-closed");
  game.TapAt(kMiddle);
  game.Wait(2);
  game.Shot("single-open");
  // The account adds new cards at its end, so its last card is the one just drawn.
  EXPECT_EQ(game.data().gacha_concepts.at(0)->id, game.Account().cards.back().id);
  // Whether this card brings a new character depends on the draw, so the panel is closed only if
  // it is there.
  if (game.Sees("NewCharacter")) game.Tap("OK");
  game.Tap("戻る");
  game.WaitForScene(kMainScene);
  game.PointOf("Draw");

  // The tab is back on the banner that was drawn from, whose neighbour is the step-up.
  TurnBanners(game, -1);
  EXPECT_TRUE(game.Sees("ステップ1"));
  Draw(game);
  Deal(game);
  FinishReveal(game);
  EXPECT_TRUE(game.Sees("ステップ2"));

  TurnBanners(game, kLimited - kStepUp);
  Draw(game);
  // The limited draw first tells of the ticket it sends, and the dealing scene comes only after
  // this notice is closed.
  game.PointOf("OK");
  EXPECT_TRUE(game.Sees("プレゼントボックスに送られました"));
  game.Shot("ticket");
  game.Tap("OK");
  Deal(game);
  FinishReveal(game);
  // One card from the single draw and ten each from the step-up and the limited draw: 1 + 10 + 10.
  EXPECT_EQ(game.Account().cards.size(), cards + 21);
  EXPECT_EQ(game.data().concepts.size(), cards + 21);
  // Of the 60 free gems 5 went on the single draw and 50 on the step-up; the limited draw took the
  // 50 paid ones.
  EXPECT_EQ(game.data().free_gem, 5);
  EXPECT_EQ(game.data().charge_gem, 0);

  Draw(game);
  game.WaitFor("これ以上引くことはできません。");
}

/// The rarities of the cards just dealt, lowest first, each of them a card that the server gave the player.
std::vector<int> DealtRarities(Driver& game) {
  std::vector<int> dealt;
  for (const ConceptRef& card : game.data().gacha_concepts) {
    dealt.push_back(card->rare);
    EXPECT_THAT(game.Account().cards, testing::Contains(testing::Field(&server::Card::id, card->id)));
  }
  // Where the promised card lies among the ten is left open; sorting puts a higher one at the end,
  // so the whole hand can be compared.
  std::ranges::sort(dealt);
  return dealt;
}

/// Opens the banner's explanation, expects each of `texts` in it, and closes it.
void ReadDetails(Driver& game, std::initializer_list<std::string_view> texts, std::string_view shot) {
  game.Tap("詳細");
  game.WaitFor("閉じる");
  for (const std::string_view text : texts) EXPECT_TRUE(game.Sees(text)) << text;
  game.Shot(shot);
  game.Tap("閉じる");
}

/// Odds and promises of draws that differ from the usual, which the game and the server share.
rules::Rules ChangedDraws() {
  rules::Rules changed;
  // The odds hold a percentage for each rarity from 1 up. With 100 in the fourth place each
  // ordinary card is a 4, and a 5 can only come from the promise made for a draw of ten.
  changed.draws = {.odds = {0, 0, 0, 100, 0}, .featured_weight = 1000, .featured_least_rarity = 5};
  return changed;
}

TEST(CollectionJourney, GachaExplainsAndDealsByTheSharedRules) {
  // The changed rules go in through the World, so the explanation on screen and the cards dealt
  // must both follow the same numbers.
  Driver game(1, std::make_shared<World>(1, ChangedDraws()));
  EnterGachaTab(game, [](server::Player& player) { player.free_gem = 50, player.charge_gem = 0; });
  game.Tap("詳細");
  game.WaitFor("100%");
  EXPECT_TRUE(game.Sees("・出現率がほかの★5概念の1000倍になります。\n・10回引くと★5が1枚確定します。"));
  EXPECT_FALSE(game.Sees("55%"));
  game.Shot("changed-details");
  game.Tap("閉じる");

  Draw(game, 1);
  Deal(game);
  EXPECT_EQ(DealtRarities(game), (std::vector<int>{4, 4, 4, 4, 4, 4, 4, 4, 4, 5}));
  const auto top = std::ranges::find(game.data().gacha_concepts, 5, [](const ConceptRef& card) { return card->rare; });
  // Stops the test here if no card of rarity 5 was dealt, since the next line reads through the
  // iterator.
  ASSERT_NE(top, game.data().gacha_concepts.end());
  // At a weight of 1000 against the others of its rarity, the featured concept is all but certain
  // to fill the promised place.
  EXPECT_EQ((*top)->concept_id, 105) << "the featured concept, at the shared weight";
  FinishReveal(game);
}

TEST(CollectionJourney, GachaStepUpAndLimitedPromisesFollowTheSharedRules) {
  rules::Rules changed;
  // With each ordinary card a 2, the promised card stands out in every hand. The three step-up
  // promises differ and do not rise steadily, so a step that used its neighbour's promise would
  // show.
  changed.draws = {
      .odds = {0, 100, 0, 0, 0}, .step_up_least_rarity = {4, 5, 3}, .limited_least_rarity = 3, .limited_tickets = 2};
  Driver game(1, std::make_shared<World>(1, changed));
  // The free gems pay for two steps at 50 each, and the 50 paid gems are left for the limited
  // draw.
  EnterGachaTab(game, [](server::Player& player) { player.free_gem = 100, player.charge_gem = 50; });
  TurnBanners(game, kStepUp);
  ReadDetails(game, {"　★4以上 → ★5 → ★3以上 が1枚確定します。"}, "changed-step-up-details");

  const std::vector<int> steps[] = {{2, 2, 2, 2, 2, 2, 2, 2, 2, 4}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 5}};
  for (const std::vector<int>& step : steps) {
    // FinishReveal ends on the banner drawn from, so the second round draws the next step without
    // turning a page.
    Draw(game);
    Deal(game);
    EXPECT_EQ(DealtRarities(game), step);
    FinishReveal(game);
  }
  EXPECT_TRUE(game.Sees("ステップ3"));

  TurnBanners(game, kLimited - kStepUp);
  ReadDetails(game, {"★3以上確定ガチャ", "・10枚のうち1枚は★3以上が確定します。", "・セレクトチケットが2個届きます。"},
              "changed-limited-details");
  Draw(game);
  game.Tap("OK");  // The select tickets are in the present box.
  const content::Present ticket = game.Account().gifts.back().present;
  EXPECT_EQ(ticket.kind, content::PresentKind::Ticket);
  EXPECT_EQ(ticket.value, 2);
  Deal(game);
  EXPECT_EQ(DealtRarities(game), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 3}));
  FinishReveal(game);
}

TEST(CollectionJourney, GachaRefusalsSpendNothing) {
  Driver game;
  EnterGachaTab(game, [](server::Player& player) { player.free_gem = 20, player.charge_gem = 12; });
  // Takes the button that closes the dialog: waiting for it shows that the refusal has come, the
  // pause lets it open fully for the shot, and the tap clears the way for the next draw.
  const auto expect_refusal = [&](std::string_view text, std::string_view shot, std::string_view button) {
    game.PointOf(button);
    game.Wait(0.4f);
    EXPECT_TRUE(game.Sees(text)) << text;
    game.Shot(shot);
    game.Tap(button);
  };
  game.Tap("10回引く");
  game.Tap("はい");
  // Ten cards cost 50, and free and paid gems count together here: 50 - (20 + 12) = 18.
  expect_refusal("スカルジェムが18個足りません。", "gems", "キャンセル");
  // One page back from the first banner is the last, the limited one, which takes paid gems alone:
  // 50 - 12 = 38 are short.
  TurnBanners(game, -1);
  Draw(game);
  expect_refusal("38個足りません。", "paid-gems", "キャンセル");
  for (const Fault fault : {Fault::Refused, Fault::Dropped}) {
    game.link.FailNext("gacha", fault);
    Draw(game);
    expect_refusal("エラーが発生しました。", "error", "OK");
  }
  EXPECT_EQ(game.data().get_all_gem(), 32);

  TurnBanners(game, -1);
  // Changes the account on the server behind the client's back. The stamina runs out and the card
  // store fills up together, so that once the first refusal is settled, the second still stands in
  // the way.
  game.ChangeAccount([](server::Player& player) {
    player.stamina = 0;
    while (std::ssize(player.cards) < player.CardCapacity(rules::Storage{})) player.AddCard(1);
  });
  Draw(game);
  // The refusal says the bar was stale, and the bar shows what the server holds beside it.
  game.WaitFor("スタミナが足りません。");
  EXPECT_THAT(game.ShownTexts(), testing::Contains(fmt::format("0/{}", game.data().stamina_max)));
  expect_refusal("スタミナが足りません。", "stamina", "はい");
  Draw(game);
  expect_refusal("概念の所持数がオーバーします。", "storage", "はい");
  game.Tap("OK");
  Draw(game);
  game.WaitForScene(kGachaScene);
  // The 20 gems gone since the check above paid for the two offers accepted with はい, for stamina
  // and for storage; the draw itself takes stamina.
  EXPECT_EQ(game.data().get_all_gem(), 12);
}

TEST(CollectionJourney, AStaminaDrawAfterAWhileAtTheCapCreditsNoPointOnTheBar) {
  Driver game;
  EnterGachaTab(game, [](server::Player&) {});
  // At the cap the next point's due time stands still, and twenty minutes leave it four points in the past.
  game.clock().Advance(20 * 60);
  // Looks for the banner by its text, and gives up after one full round.
  for (int page = 0; page < kBannerCount && !game.Sees("スタミナ"); ++page) TurnBanners(game, 1);
  const int cap = game.data().stamina_max;
  const int left = cap - kStaminaDrawPrice;
  Draw(game);
  // Goes frame by frame, because a timer at 00:00 or a point too many might show for one frame
  // only and slip past a longer wait.
  for (int frame = 0; frame < 600 && game.engine().scene().name != kGachaScene; ++frame) {
    const std::vector<std::string> shown = game.ShownTexts();
    ASSERT_THAT(shown, testing::Not(testing::Contains("00:00"))) << "frame " << frame;
    // Until the reply comes the bar still stands at the cap. Once it drops it must drop by the
    // whole price, with no point added for the time spent at the cap.
    if (game.data().stamina < cap) ASSERT_EQ(game.data().stamina, left) << "frame " << frame;
    game.Step();
  }
  EXPECT_EQ(game.Account().stamina, left);
  EXPECT_EQ(game.data().stamina, left);
}

TEST(CollectionJourney, GachaDrawWhoseReplyGoesAstrayIsPaidOnceWhenTriedAgain) {
  Driver game;
  // If each draw is paid once, five faults at 5 gems each take 25 of the 30; paying for the second
  // tries as well would take 50.
  EnterGachaTab(game, [](server::Player& player) { player.free_gem = 30, player.charge_gem = 0; });
  TurnBanners(game, kStandard - kBannerCount);
  for (const Fault fault : {Fault::ReplyLost, Fault::CutOff, Fault::Garbled, Fault::Late, Fault::Trickled}) {
    SCOPED_TRACE(static_cast<int>(fault));
    const std::size_t cards = game.Account().cards.size();
    const int gems = game.Account().free_gem;
    game.link.FailNext("gacha", fault);
    Draw(game);
    game.WaitFor("エラーが発生しました。");
    EXPECT_EQ(game.Account().free_gem, gems - 5) << "the server did draw";
    game.Tap("OK");
    // Asking again must bring the result of the draw already made: one card more and 5 gems less
    // than at the start of the round, not two and 10.
    Draw(game);
    Deal(game);
    FinishReveal(game);
    EXPECT_EQ(game.Account().cards.size(), cards + 1);
    EXPECT_EQ(game.Account().free_gem, gems - 5);
    EXPECT_EQ(game.data().free_gem, gems - 5);
    EXPECT_EQ(game.data().gacha_concepts.at(0)->id, game.Account().cards.back().id);
  }
}

TEST(CollectionJourney, GachaDrawWhoseReplyWasLostShowsWhatIsLeftAtTheNextTab) {
  Driver game;
  EnterGachaTab(game, [](server::Player& player) { player.free_gem = 30, player.charge_gem = 0; });
  TurnBanners(game, kStandard - kBannerCount);
  game.link.FailNext("gacha", Fault::ReplyLost);
  Draw(game);
  game.WaitFor("エラーが発生しました。");
  game.Tap("OK");
  // No reply has told the client of the price, so it still shows the old sum although the server
  // has already drawn.
  EXPECT_THAT(game.ShownTexts(), testing::Contains("30"));
  // Changing tabs brings the account up to date, and 30 - 5 = 25 appears without another draw.
  game.Tap("Tab1");
  game.Wait(2);
  EXPECT_THAT(game.ShownTexts(), testing::Contains("25"));
  EXPECT_EQ(game.data().free_gem, 25);
  EXPECT_EQ(game.data().concepts.size(), game.Account().cards.size());
}

TEST(CollectionJourney, GachaTabRecoversFromAFailedOrAbandonedLoad) {
  Driver game;
  EnterGachaTab(game, [](server::Player& player) { player.free_gem = 1234, player.charge_gem = 77; });
  // Each of these requests is failed on its own, since a refusal of either leaves the tab without
  // banners.
  for (const char* operation : {"gacha_turn", "get_gacha_list"}) {
    game.link.FailNext(operation, Fault::Refused);
    game.Tap("Tab4");
    game.Tap("OK");
    game.Wait(0.5f);
    game.Shot(fmt::format("refused-{}", operation));
    EXPECT_FALSE(game.Sees("Draw")) << operation;
    EXPECT_TRUE(game.Sees("ガチャの情報を受け取れませんでした。")) << operation;
    EXPECT_TRUE(game.Sees("1234") && game.Sees("77")) << operation;
    game.Tap("Retry");
    game.PointOf("Draw");
    EXPECT_FALSE(game.Sees("Retry")) << operation;

    // The reply to the first tap is held back while the second tap opens the tab again, so two
    // loads overlap.
    game.link.FailNext(operation, Fault::Slow);
    game.Tap("Tab4");
    game.data().from_gacha = kBannerCount;
    OpenGachaTab(game);
    game.Wait(3);
    EXPECT_TRUE(game.CanTap("Draw", 1)) << operation;
    // The first banner has two draw buttons; a third would mean that both loads had built their
    // banners.
    EXPECT_FALSE(game.CanTap("Draw", 2)) << operation;
  }
}

/// Where a point of a card's picture, in the picture's own pixels from its top left, stands on the screen.
Vec2 OnTheFace(const Node& face, Vec2 pixel) {
  const Mesh& quad = *face.Get<MeshRenderer>()->mesh;
  const Vec2 from_top = pixel / card_picture::kSize;
  // Both axes run against the picture's: a fraction of 0 gives 1, one half gives 0 and 1 gives -1,
  // so the picture's top left lies at the quad's largest x and y.
  const Vec3 local = quad.center() + quad.half_size() * Vec3(1 - 2 * from_top.x, 1 - 2 * from_top.y, 0);
  // Climbs from the face past its card and the Cards node to the node that also holds the camera.
  const Node& table = *face.parent()->parent()->parent();
  return table.Find("Camera")->Get<Camera>()->WorldToScreenPoint(Vec3(face.world_matrix() * Vec4(local, 1)));
}

// The mark of a card without uses hides the socket's ring down to its foot on the picture as the face stretches it.
void ExpectMarksHideTheRings(Driver& game) {
  const Node& cards = *game.engine().scene().GetInChildren<collection::CardTable>()->node().Find("Cards");
  int marks = 0;
  for (const Widget* mark : FindWidgets(game.engine(), "装備")) {
    const Node* words = &mark->node();
    while (!words->name.starts_with("Words")) words = words->parent();
    // The names count from 1 and the children from 0, so the text under Words3 belongs to child 2.
    const Node& face = *cards.child(std::stoi(words->name.substr(std::string_view("Words").size())) - 1).Find("Face");
    // Picture pixels count downwards, so adding the radius to the centre gives the lowest point of
    // the ring.
    const Vec2 foot = OnTheFace(face, card_picture::kSocketCenter + Vec2(0, card_picture::kSocketRingRadius));
    // Screen heights grow upwards: the mark's lower edge has to lie at the ring's foot or beneath
    // it, with a hundredth allowed for rounding.
    EXPECT_LE(mark->node().GetInParents<Box>()->widget().ScreenBounds().min.y, foot.y + 0.01f) << words->name;
    ++marks;
  }
  // Without this, a scene that showed no marks at all would pass.
  EXPECT_GT(marks, 0);
}

TEST(CollectionJourney, GachaCardsTurnByTouch) {
  Driver game;
  EnterHome(game);
  Reveal(game, kGachaScene, {1, 1, 12, 25, 40, 55, 70, 85, 99, 110});
  game.Shot("witch");
  game.TapAt(kMiddle);
  game.Wait(1.2f);
  game.TapAt(kFirstCard);
  game.Shot("conjuring");
  game.Wait(1.4f);
  game.Shot("omen");
  game.Wait(1.6f);
  game.Shot("dealt");

  game.Drag(kFirstCard, kSecondCard);
  game.TapAt(kSecondCard);
  EXPECT_FALSE(game.Sees("CardDetail")) << "a turning card does not open";
  game.Wait(1.2f);
  game.TapAt(kSecondCard);
  game.Wait(0.5f);
  // The card at this place is entry 4 of the list, concept 40, so the places on the table do not
  // follow the list from the left.
  EXPECT_TRUE(game.Sees(game.data().concept_title(game.data().gacha_concepts[4]->concept_id)));
  game.Shot("detail");
  game.TapAt(kFirstCard);
  EXPECT_TRUE(game.Sees(game.data().concept_title(game.data().gacha_concepts[4]->concept_id))) << "the panel covers it";
  game.Tap("閉じる");
  // Cards still lie face down, and the way home opens only when the last is turned.
  EXPECT_FALSE(game.Sees("戻る"));

  game.Tap("すべてめくる");
  game.Wait(1.5f);
  game.Shot("turning");
  game.PointOf("戻る");
  game.Wait(1.5f);
  game.Shot("all-open");
  // Small as they lie, the cards are shown for their names, which read as the rest of the game does.
  for (const ConceptRef& card : game.data().gacha_concepts) {
    const std::string title = game.data().concept_title(card->concept_id);
    EXPECT_GE(game.LetterSize(title), theme::kSmall) << title;
  }
  EXPECT_GE(game.LetterSize("装備"), theme::kSmall) << "on the two cards without uses";
  ExpectMarksHideTheRings(game);
  game.Tap("戻る");
  EXPECT_EQ(game.data().fromscene, FromScene::Gacha);
}

TEST(CollectionJourney, GachaShowsNewCharactersOneByOne) {
  Driver game;
  EnterHome(game);
  Reveal(game, kGachaScene, {104, 105, 106, 107, 108, 104, 105, 106, 107, 108});
  Deal(game);
  game.Tap("すべてめくる");
  game.Wait(5);
  int shown = 0;
  for (; game.Sees("NewCharacter"); ++shown) {
    game.Wait(0.5f);
    if (shown < 2) game.Shot("new-character");
    // The figure of the character before must be gone, or the two would stand in each other.
    EXPECT_EQ(game.engine().scene().Find("Studio/Figure")->child_count(), 1);
    game.Tap("OK");
  }
  // Seven wait their turn; the last three cards each replace the character on show.
  EXPECT_EQ(shown, 7);

  // Both result scenes must also bear an empty list. In the gacha scene the way home then opens
  // after the first tap, with no card to turn.
  Reveal(game, kTradeScene, {});
  Reveal(game, kGachaScene, {});
  game.TapAt(kMiddle);
  game.Tap("戻る");
  game.WaitForScene(kMainScene);
}

TEST(CollectionJourney, TradeResult) {
  Driver game;
  EnterHome(game);
  for (const bool is_new : {true, false}) {
    Reveal(game, kTradeScene, {104});
    if (is_new) game.Shot("cauldron");
    game.TapAt(kMiddle);
    game.Wait(4.2f);
    // The two waits close in on the moment of the reveal: the name is still hidden 4.2 seconds
    // after the tap and must be there at 5.4.
    EXPECT_FALSE(game.Sees("飽くなき食欲"));
    game.Wait(1.2f);
    EXPECT_TRUE(game.Sees("飽くなき食欲") && game.Sees("ミャルド"));
    EXPECT_EQ(game.Sees("NewMark"), is_new);
    if (is_new) game.Shot("result");
    game.Tap("戻る");
    EXPECT_EQ(game.data().fromscene, FromScene::Trade);
    game.WaitForScene(kMainScene);
    // Gives the account the very card just shown and loads it by entering home again, so the
    // second round finds it owned and expects no mark for new.
    game.ChangeAccount([](server::Player& player) { player.AddCard(104); });
    game.EnterHome();
    game.Wait(2);
  }
}

// A player who taps fast as the scene comes is heard as soon as the moment in which the new scene spends touches has
// passed, however many taps fell into it: two taps of five a second at the most.
TEST(CollectionJourney, TapsInAHurryStartTheDealingAtTheFirstThatTheSceneTakes) {
  constexpr int kMostSpentTaps = 2;
  Driver game;
  EnterHome(game);
  for (const char* scene : {kGachaScene, kTradeScene}) {
    OpenResult(game, scene, {});
    const int taps = game.TapFastUntil(kMiddle, [&] { return !game.Sees("Tap!"); }, "the dealing to start");
    // The one added is the tap that is heard and starts the dealing.
    EXPECT_LE(taps, kMostSpentTaps + 1) << scene;
  }
}

}  // namespace
}  // namespace cd::test
