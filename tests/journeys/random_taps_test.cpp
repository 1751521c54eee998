// A finger that touches anything, outside the dungeon, while the server drops, delays and garbles replies.
// `--gtest_repeat=N --gtest_shuffle` plays other seeds.

#include <random>

#include <gtest/gtest.h>

#include "engine/ui/finder.h"
#include "tests/support/driver.h"

namespace cd::test {
namespace {

constexpr int kRounds = 6;
constexpr int kTapsPerRound = 120;

// Each request draws once for whether it fails and, if so, again for which fault. The generator
// lives in the rule, so the same seed and the same order of requests give the same faults. faults
// must not be empty, as its size is a divisor.
FlakyLink::Rule OneInSix(std::vector<Fault> faults, unsigned seed) {
  return [faults = std::move(faults), random = std::mt19937(seed)](const std::string&) mutable {
    return random() % 6 == 0 ? faults[random() % faults.size()] : Fault::None;
  };
}

// Takes most touches from the shown buttons that have a point to touch. Of twenty draws, 0 is a
// drag, 1 a tap on any spot and 2 a button held for 0.6; the rest are plain taps. With no button
// to choose, it falls back to any spot, which also keeps the index below valid.
void TouchAnything(Driver& game, Random& random) {
  std::vector<Vec2> controls;
  for (const Widget* widget : ShownWidgets(game.engine())) {
    if (const auto point = widget->node().Get<Button>() ? TouchPoint(*widget) : std::nullopt)
      controls.push_back(*point);
  }
  const auto anywhere = [&] { return Vec2(random.Int(0, kDesignWidth), random.Int(0, kDesignHeight)); };
  const int gesture = random.Int(0, 20);
  if (gesture == 0) return game.Drag(anywhere(), anywhere());
  if (gesture == 1 || controls.empty()) return game.TapAt(anywhere());
  const int count = static_cast<int>(controls.size());
  game.TapAt(controls[random.Int(0, count)], gesture == 2 ? 0.6f : 0.0f);
}

/// Uses nothing but ways out and ways on, until the tabs answer again.
void FindTheWayHome(Driver& game) {
  int still_frames = 0;
  const auto at_home = [&] {
    // The order matters: refusals come before "はい", so a question that can be declined is declined
    // and nothing is bought or spent on the way. One control is tapped per pass, as the tap may
    // change what is shown.
    for (const char* control : {"TapNext", "OK", "いいえ", "キャンセル", "はい", "すべてめくる", "戻る", "閉じる",
                                "Shrink", "Close", "ストップ", "受け取る", "TapStart"}) {
      if (!game.CanTap(control)) continue;
      game.Tap(control);
      return false;
    }
    if (game.engine().scene().name != kMainScene) game.TapAt(kDesignSize / 2.0f);
    // Between two requests of a loader everything is still for a frame.
    const bool still = game.CanTap("Tab0") && !game.data().connecting && !game.services().dialogs.loading();
    // Home counts as reached at the fourth still pass in a row; one that is not still starts the
    // count again.
    still_frames = still ? still_frames + 1 : 0;
    return still_frames > 3;
  };
  game.WaitUntil(at_home, "the home screen", 4 * Driver::kPatience);
}

void LeaveTheQuest(Driver& game) {
  const auto left = [&game] {
    // Also by order: "Menu" comes late, so once it is open, "リタイア", then "はい" and "ホームへ" are
    // preferred to opening it again. Outside the dungeon the first pass ends the wait.
    for (const char* control : {"TapNext", "OK", "ホームへ", "はい", "リタイア", "Menu", "閉じる", "TipNext"}) {
      if (!game.CanTap(control)) continue;
      game.Tap(control);
      break;
    }
    return game.engine().scene().name != kDangeonScene;
  };
  game.WaitUntil(left, "the end of the quest", 4 * Driver::kPatience);
}

void ExpectSameHoldings(const Driver& game) {
  const server::Player account = game.Account();
  const Data& data = game.data();
  EXPECT_EQ(data.soul, account.soul);
  EXPECT_EQ(data.get_all_gem(), account.free_gem + account.charge_gem);
  EXPECT_EQ(data.extension, account.extension);
  // The loop goes through the server's cards, so the sizes are compared too; otherwise a card that
  // exists just in the game would go unnoticed.
  EXPECT_EQ(data.concepts.size(), account.cards.size());
  for (const server::Card& card : account.cards) {
    const ConceptRef own = data.FindConcept(card.id);
    // The game counts levels from 1 and the server awakenings from 0, so a card awakened twice is
    // level 3.
    EXPECT_TRUE(own && own->lv == card.awakenings + 1 && own->locked == int{card.locked}) << "card " << card.id;
  }
  for (const server::Character& character : account.characters) {
    const CharacterRef own = data.FindCharacter(character.id);
    EXPECT_TRUE(own && own->lv == get_chara_lv(character.experience)) << "character " << character.id;
  }
}

void Play(const std::vector<Fault>& faults, const std::function<void(Driver&)>& before_comparing) {
  // Without shuffling the seed is 1, so a plain run repeats itself; the trace names the seed of a
  // failure.
  const unsigned seed = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
  SCOPED_TRACE(fmt::format("seed {}", seed));
  Driver game(seed);
  Random random(seed);
  game.CreatePlayer([](server::Player& player) {
    player.soul = 20'000;
    player.free_gem = player.charge_gem = 300;
    player.cleared_quests = {1, 2, 3, 4, 5};
    player.bonus_date.clear();
    player.AddCharacter(2);
    // Four each of the cards 1 to 4, so there are doubles to awaken with.
    for (int card = 0; card < 16; ++card) player.AddCard(1 + card % 4);
  });
  game.EnterHome();
  for (int round = 0; round < kRounds; ++round) {
    // Another seed for each round, so the faults do not repeat from round to round.
    game.link.SetRule(OneInSix(faults, seed + round));
    for (int tap = 0; tap < kTapsPerRound; ++tap) {
      TouchAnything(game, random);
      // At least one touch in four is followed by the next without a frame between.
      game.Step(random.Int(0, 3) == 0 ? 0 : random.Int(0, 25));
      LeaveTheQuest(game);
    }
    // Faults end before the comparison, and the wait lets replies still under way arrive;
    // otherwise the two sides could differ merely because a request was unfinished.
    game.link.SetRule({});
    game.Wait(10.0f);
    LeaveTheQuest(game);
    FindTheWayHome(game);
    before_comparing(game);
    ExpectSameHoldings(game);
  }
}

TEST(RandomTapsJourney, WhileRequestsAreLost) {
  // Compares without loading the player again: after these faults the game's own figures have to
  // match the server's.
  Play({Fault::Dropped, Fault::Refused, Fault::TimedOut, Fault::Slow}, [](Driver&) {});
}

TEST(RandomTapsJourney, TheOverlayStaysForATabsSlowRequest) {
  Driver game;
  game.CreatePlayer();
  game.EnterHome();
  game.Tap("Close");
  game.PointOf("Tab0");
  // While this one reply is slow, the overlay has to keep "Refill" out of reach; afterwards it has
  // to be touchable again.
  game.link.FailNext("get_gift_list", Fault::Slow);
  game.Tap("Tab0");
  game.Wait(1.5f);
  EXPECT_FALSE(game.CanTap("Refill"));
  game.PointOf("Refill");
}

// The game cannot know what became of these requests until it next loads the player.
TEST(RandomTapsJourney, WhileRepliesAreLost) {
  // Entering home again loads the player, and the comparison then tests what was loaded.
  Play({Fault::ReplyLost, Fault::Garbled}, [](Driver& game) { game.EnterHome(); });
}

}  // namespace
}  // namespace cd::test
