// What the server pays for and lets a player start follows the game's own rules, whatever requests arrive.
#include <fmt/format.h>

#include "tests/server/harness.h"

namespace cd::test {
namespace {

using nlohmann::json;
using server::Player;

TEST_F(ServerTest, AQuestStartsOnlyOnceTheQuestListOffersIt) {
  struct Case {
    std::set<int> cleared;
    int quest = 0;
    bool open = false;
  };
  // The event tab opens with quest 3; then an event's quests open one after the other, or all at once from 1000 on.
  const std::vector<Case> cases = {
      {{}, 1, true},       {{}, 2, false},        {{1}, 2, true},      {{1, 2, 3, 4}, 6, false}, {{5}, 6, true},
      {{5, 6}, 11, false}, {{}, 100, false},      {{}, 101, false},    {{1, 2}, 101, false},     {{3}, 101, true},
      {{3}, 102, false},   {{3, 101}, 102, true}, {{101}, 102, false}, {{}, 115, false},         {{3}, 115, true},
  };
  for (const auto& [cleared, quest, open] : cases) {
    SCOPED_TRACE(fmt::format("quest {} after {}", quest, fmt::join(cleared, ",")));
    Grant([&](Player& player) {
      player.cleared_quests = cleared;
      player.stamina = 100;
      player.started_quest = 0;
    });
    const std::string before = Encode(*server_.store().Find(player_.viewer_id));
    const HttpReply reply = player_.Send("quest_start", fmt::format("id={}", quest));
    EXPECT_EQ(reply.status, open ? 200 : 403) << reply.body;
    if (!open) EXPECT_EQ(Encode(*server_.store().Find(player_.viewer_id)), before);
  }
}

TEST_F(ServerTest, CardsPastTheLimitWaitOrTurnThePlayerAway) {
  const int plain = ConceptOfRarity(1);
  Grant([&](Player& player) {
    for (int card = 0; card < player.CardCapacity(rules::Storage{}); ++card) player.AddCard(plain);
    player.gifts = {{1, {content::PresentKind::Concept, plain}}};
    player.free_gem = 10;
  });
  EXPECT_EQ(player_.Ask("get_gift", "sqno=1")["result"], 510);
  EXPECT_EQ(player_.Ask("get_gift_list").size(), 1u);

  // As in the game, what a quest finds may go past the limit, and the next quest waits until there is room.
  player_.Ask("quest_start", "id=1");
  EXPECT_EQ(player_.Ask("quest_results", "id=1&concept_num=3&soul=0")["concept"].size(), 3u);
  const std::int64_t stamina = player_.Balance("stamina");
  EXPECT_EQ(player_.Send("quest_start", "id=1").status, 409);
  EXPECT_EQ(player_.Balance("stamina"), stamina);

  player_.Ask("extend_storage");
  EXPECT_EQ(player_.Ask("get_gift", "sqno=1")["result"], 200);
  EXPECT_TRUE(player_.Ask("quest_start", "id=1").contains("floor"));
}

TEST_F(ServerTest, NoRoundOfQuestsPresentsAndStaminaEarnsGems) {
  constexpr int kGems = 150;
  constexpr int kRounds = 120;
  const content::Catalog& catalog = server_.catalog();
  int most_visit_gems = 0;
  for (const content::PresentEntry& entry : catalog.presents.visit) {
    if (entry.present.kind == content::PresentKind::FreeGems)
      most_visit_gems = std::max(most_visit_gems, entry.present.value);
  }
  // Once a day a resident may leave gems, and the first clear of a quest pays its own once.
  const std::int64_t most = kGems + most_visit_gems + catalog.FindQuest(1)->first_clear_gems;
  for (const bool reported : {false, true}) {
    SCOPED_TRACE(reported ? "with a report each time" : "without reports");
    const std::string secret = NumberedSecret(reported ? 1 : 2);
    const Caller player{server_.port(), server_.RegisterPlayer(secret), secret};
    server_.store().Update(player.viewer_id, [](Player& account) {
      account.gifts.clear();
      account.free_gem = kGems;
    });
    for (int round = 0; round < kRounds; ++round) {
      if (player.Ask("quest_start", "id=1").contains("result")) {
        for (const json& gift : player.Ask("get_gift_list")) player.Ask("get_gift", "sqno=" + gift["sqno"].dump());
        ASSERT_FALSE(player.Ask("recovery_stamina").contains("result")) << "after " << round << " rounds";
        ASSERT_TRUE(player.Ask("quest_start", "id=1").contains("floor"));
      }
      if (reported) player.Ask("quest_results", "id=1&concept_num=0&soul=0");
      player.Ask("get_present");
    }
    for (const json& gift : player.Ask("get_gift_list")) player.Ask("get_gift", "sqno=" + gift["sqno"].dump());
    EXPECT_LE(player.Balance("free_gem") + player.Balance("charge_gem"), most);
  }
}

TEST(StoredAccount, WrittenBeforeAFieldExistedReadsItAsANewAccountHasIt) {
  Player player{.soul = 12};
  nlohmann::json stored = nlohmann::json::parse(Encode(player));
  stored.erase("visit_gems_date");
  EXPECT_EQ(Encode(server::Decode(stored.dump())), Encode(player));
}

}  // namespace
}  // namespace cd::test
