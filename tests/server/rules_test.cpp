/*
 * Plays through the server's requests as the game would and checks the amounts, dates and limits
 * that come back. Grant writes balances straight into the account, and the fixture's clock moves
 * only when a test moves it, so every expected number can be worked out by hand. Within a test the
 * steps build on each other: a draw, a clear or a wait leaves the state that the next check counts
 * from. The last two tests also use the game's own level curve and reply readers, so that both
 * sides agree.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/replies.h"
#include "data/rule_tables.h"
#include "tests/server/harness.h"

namespace cd::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using server::Player;

TEST_F(ServerTest, StaminaReturnsInStepsOfFiveMinutes) {
  // The "usedatetime" is the moment of the last step counted, not of the request. At 13:16:59, two
  // steps after 13:02:00, it reads 13:12:00, and the 4:59 left over still counts towards the next
  // point.
  const auto expect = [&](int stamina, const char* tick) {
    const json user = player_.Ask("get_user");
    EXPECT_EQ(user["stamina"], stamina);
    EXPECT_EQ(user["usedatetime"], std::string("2026-01-15 ") + tick);
  };
  Wait(62min);
  player_.Ask("gacha", "gachaId=1");
  expect(20, "13:02:00");
  Wait(14min + 59s);
  expect(22, "13:12:00");
  // The draw takes 10 of the 22 points but leaves the running step alone, so one second later the
  // step completes and 12 becomes 13.
  player_.Ask("gacha", "gachaId=1");
  Wait(1s);
  expect(13, "13:17:00");
  Wait(3h);
  expect(30, "16:17:00");

  // Bought stamina goes past the 30 at which waiting stops: 30 becomes 60, and the hour after it
  // adds nothing, though the time of the last step moves on.
  Grant([](Player& player) { player.free_gem = 10; });
  player_.Ask("recovery_stamina");
  Wait(1h);
  expect(60, "17:17:00");
}

TEST_F(ServerTest, FreeGemsGoFirstButNeverPayForTheLimitedDraw) {
  Grant([](Player& player) {
    player.free_gem = 4;
    player.charge_gem = 55;
  });
  // A revival costs 10 gems: the 4 free ones go first, then 6 of the 55 charged ones, which leaves
  // 49.
  player_.Ask("revive");
  EXPECT_EQ(player_.Balance("free_gem"), 0);
  EXPECT_EQ(player_.Balance("charge_gem"), 49);

  // 500 free gems beside 49 charged ones still count as too few for draw 5.
  Grant([](Player& player) { player.free_gem = 500; });
  EXPECT_EQ(player_.Ask("gacha", "gachaId=5")["result"], 506);
  Grant([](Player& player) { player.charge_gem = 100; });
  EXPECT_EQ(player_.Ask("gacha", "gachaId=5")["ConceptList"].back()["concept"]["rare"], 5);
  EXPECT_EQ(player_.Ask("get_item_list").size(), 2u);
  // The draw can be had once. The second try gets 502, not the 506 that stands for missing gems.
  EXPECT_EQ(player_.Ask("gacha", "gachaId=5")["result"], 502);
}

TEST_F(ServerTest, StepUpDrawKeepsItsPromisesUntilTheStorageIsFull) {
  Grant([](Player& player) {
    player.cleared_quests = {1};
    player.free_gem = 300;
  });
  // The steps go round after the third, and the last card's lowest rarity rises with them: 3, 4,
  // 5, then 3 again.
  for (const int step : {0, 1, 2, 0, 1}) {
    EXPECT_EQ(player_.Ask("gacha_turn", "gachaId=4"), step);
    EXPECT_GE(player_.Ask("gacha", "gachaId=4")["ConceptList"].back()["concept"]["rare"], 3 + step);
  }
  // The five draws cost 250 of the 300 gems and filled the storage. The balance of 50 shows that
  // the draw refused for lack of room took nothing.
  EXPECT_EQ(player_.Ask("gacha", "gachaId=3")["result"], 510);
  EXPECT_EQ(player_.Balance("free_gem"), 50);
  player_.Ask("extend_storage");
  EXPECT_FALSE(player_.Ask("gacha", "gachaId=3").contains("result"));
}

TEST_F(ServerTest, AClearPaysOncePerStartAndItsFirstRewardOnlyOnce) {
  Grant([](Player& player) { player.cleared_quests = {1, 2, 3, 4}; });
  const auto clear = [&] {
    player_.Ask("quest_start", "id=5");
    return player_.Ask("quest_results", "id=5&concept_num=6&soul=100");
  };
  const json first = clear();
  EXPECT_EQ(first["concept"].size(), 6u);
  EXPECT_EQ(first["clearconcept"].size(), 1u);
  EXPECT_EQ(player_.Balance("rank"), 3);
  // Taken after the first clear, so that the second can be shown to add no gift.
  const json gifts = player_.Ask("get_gift_list");
  EXPECT_EQ(clear()["clearconcept"], json::array());
  EXPECT_EQ(player_.Ask("get_gift_list"), gifts);
  // Each clear reports 100 souls, so it pays exactly the quest's percentage, and two clears pay it
  // twice.
  EXPECT_EQ(player_.Balance("soul"), 2 * server_.catalog().FindQuest(5)->soul_percent);

  // Quest 2 is now under way, so a result for quest 5 pays nothing.
  player_.Ask("quest_start", "id=2");
  EXPECT_FALSE(player_.Ask("quest_results", "id=5&concept_num=0&soul=0").contains("concept"));
}

TEST_F(ServerTest, SoulsRoundHalfToEvenAndTheRankStaysInItsTable) {
  const content::Catalog& catalog = server_.catalog();
  // At 650 percent one soul becomes 6.5, which rounds to the even 6; rounding halves up would give
  // 7.
  const auto quest = std::ranges::find(catalog.quests, 650, &content::Quest::soul_percent);
  ASSERT_NE(quest, catalog.quests.end());
  Grant([&](Player& player) {
    // Starting at the cap, the clear could only push the experience past the table, yet the rank
    // must stay at the last row.
    player.experience = catalog.ExperienceCap();
    player.cleared_quests = AllQuests();
  });
  player_.Ask("quest_start", fmt::format("id={}", quest->id));
  player_.Ask("quest_results", fmt::format("id={}&concept_num=0&soul=1", quest->id));
  EXPECT_EQ(player_.Balance("soul"), 6);
  EXPECT_EQ(player_.Balance("rank"), std::ssize(catalog.ranks));
}

TEST_F(ServerTest, TheBonusComesDailyAndAResidentsPresentOncePerVisit) {
  EXPECT_TRUE(player_.Ask("get_login_bonus").contains("loginbonus"));
  // The day turns at midnight, not 24 hours after the last bonus: the clock starts at 12:00, so
  // this is 23:59 and one minute more brings the next bonus.
  Wait(11h + 59min);
  EXPECT_EQ(player_.Ask("get_login_bonus"), json::object());
  Wait(1min);
  EXPECT_TRUE(player_.Ask("get_login_bonus").contains("loginbonus"));

  EXPECT_FALSE(player_.Ask("get_present").contains("gift"));
  player_.Ask("quest_start", "id=1");
  EXPECT_TRUE(player_.Ask("get_present").contains("gift"));
  EXPECT_FALSE(player_.Ask("get_present").contains("gift"));
}

// A clock that ran ahead once, a year or a day, must not keep the bonus away until its date comes round; setting a
// clock back pays nothing on the day it is set back.
TEST_F(ServerTest, AClockThatRanAheadOnceKeepsTheBonusAwayForADayAtMost) {
  for (const auto ahead : {24h * 365, 24h}) {
    const server::Time today = now_;
    now_ = today + ahead;
    EXPECT_TRUE(player_.Ask("get_login_bonus").contains("loginbonus"));
    now_ = today;
    EXPECT_EQ(player_.Ask("get_login_bonus"), json::object());
    now_ = today + 24h;
    EXPECT_TRUE(player_.Ask("get_login_bonus").contains("loginbonus"));
    EXPECT_EQ(player_.Ask("get_login_bonus"), json::object());
    // Moves to a day not yet paid, as the last bonus came at 24 hours; otherwise the second round
    // would begin with no bonus due.
    now_ = today + 48h;
  }
}

TEST_F(ServerTest, TicketsAreNeitherLostNorSpentTwice) {
  Grant([](Player& player) { player.gifts = {{1, {content::PresentKind::Ticket, 2}}}; });
  player_.Ask("get_gift", "sqno=1");
  EXPECT_EQ(player_.Ask("get_gift_list")[0]["count"], 2);
  // A card that tickets cannot buy is refused, and the ticket count stays at 2.
  EXPECT_FALSE(player_.Ask("use_item", "itemId=99&count=1&conceptId=1").contains("itemId"));
  // Both attempts are answered as a success, but only one ticket goes and only one card 106
  // arrives, as the box shows below.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_TRUE(player_.Ask("use_item", "itemId=99&count=1&conceptId=106").contains("itemId"));
  }
  const json box = player_.Ask("get_gift_list");
  ASSERT_EQ(box.size(), 2u);
  EXPECT_EQ(box[0]["count"], 1);
  EXPECT_EQ(box[1]["conceptId"], 106);
}

TEST_F(ServerTest, ALinkStaysWithItsAccountUntilItIsReleased) {
  const std::string other_secret = "fedcba9876543210fedcba9876543210";
  const Caller other{server_.port(), server_.RegisterPlayer(other_secret), other_secret};
  // Each take-over hands the account to this device, so it leaves the two players' devices alone.
  const Caller newcomer{server_.port(), 0, "00000000000000000000000000000000"};
  // Gives the id of the account that the link leads to, or 0 when the reply names none. It is no
  // mere look-up: a successful call also hands that account to the newcomer's device.
  const auto linked = [&] { return newcomer.Ask("req_transfer", "facebookid=77").value("viewerId", 0); };
  player_.Ask("set_facebookid", "facebookid=77");
  EXPECT_EQ(other.Ask("set_facebookid", "facebookid=77"), json({{"result", 500}}));
  EXPECT_EQ(player_.Ask("set_facebookid", "facebookid=77")["transferId"], std::to_string(player_.viewer_id));
  EXPECT_EQ(server_.store().Find(other.viewer_id)->facebook_hash, "");
  player_.Ask("set_facebookid", "facebookid=");
  other.Ask("set_facebookid", "facebookid=77");
  EXPECT_EQ(linked(), other.viewer_id);
  EXPECT_EQ(player_.Balance("rank"), 1);
  // The take-over above gave the other account to the newcomer's device, so the release goes out
  // under that device's secret.
  Caller{server_.port(), other.viewer_id, newcomer.device_secret}.Ask("set_facebookid", "facebookid=");
  EXPECT_EQ(linked(), 0);
}

TEST_F(ServerTest, ACharacterStopsWhereTheGamesLevelCurveEnds) {
  Grant([](Player& player) { player.soul = 1'000'000; });
  // Pays the curve's whole sum in one go, which brings the character to the top level; after that
  // even a single soul is refused.
  player_.Ask("character_levelup", fmt::format("characterId=1&soul={}", accumulation_exp(rules::kMaxLevel)));
  EXPECT_EQ(player_.Send("character_levelup", "characterId=1&soul=1").status, 409);
}

TEST_F(ServerTest, TheGameCanReadEveryQuestAndIsSentEveryFloorItMayPick) {
  const auto ask = [&](const std::string& uri, const std::string& fields = "") {
    return JsonTree::Parse(player_.Send(uri, fields).body).value();
  };
  Grant([&](Player& player) {
    player.stamina = 9999;
    player.cleared_quests = AllQuests();
  });
  int quests = 0;
  for (const JsonTree& group : ask("get_dungeon_group_list").Items()) {
    for (const JsonTree& entry : ask("get_quest_list", fmt::format("groupid={}", ReadDungeonGroup(group).id)).Items()) {
      const DungeonField quest = ReadDungeon(entry);
      // Across all groups, the ids must run 1, 2, 3 and so on without a gap, in the order listed.
      EXPECT_EQ(quest.id, ++quests);
      // These two ids may appear in a quest's floors without being sent by quest_start.
      std::set<std::string> known{"0", "100"};
      for (const JsonTree& floor : ask("quest_start", fmt::format("id={}", quest.id))["floor"].Items()) {
        known.insert(std::to_string(ReadFloorItem(floor).id));
      }
      const std::vector<std::string> floors = content::SplitWords(quest.floor_info, ',');
      for (const std::string& floor : floors) EXPECT_TRUE(known.contains(floor)) << quest.id;
      // Floors count up to and including the first "100", or all of them if there is none:
      // "5,6,100,7" gives 3. The detail text must hold one comma for each.
      const auto played = std::min(std::ranges::find(floors, "100") - floors.begin() + 1, std::ssize(floors));
      EXPECT_EQ(std::ranges::count(quest.floor_detail, ','), played) << quest.id;
    }
  }
  // Without this total, an empty group list would pass, since the checks above run only inside the
  // loops.
  EXPECT_EQ(quests, 115);
}

}  // namespace
}  // namespace cd::test
