// A request that pays or spends, sent again under its key because its reply was lost, pays nothing twice.
#include <fmt/format.h>

#include "tests/server/harness.h"

namespace cd::test {
namespace {

using server::Player;

struct Paid {
  std::string uri;
  std::string fields;
};

std::string Cards(std::initializer_list<int> ids) { return fmt::format("conceptId={}", fmt::join(ids, "&conceptId=")); }

class Retries : public ServerTest {
 protected:
  /// The player as stored, but for the replies and keys that are kept.
  std::string Holdings() {
    Player player = *server_.store().Find(player_.viewer_id);
    player.kept_replies.clear();
    player.spent_keys.clear();
    return Encode(player);
  }
};

TEST_F(Retries, ARequestSentAgainUnderItsKeyGetsTheSameReplyAndPaysNothing) {
  Grant([&](Player& player) {
    for (int copy = 0; copy < 8; ++copy) player.AddCard(ConceptOfRarity(1));
    player.soul = 1000;
    player.free_gem = 100;
    player.stamina = 1;
    player.cleared_quests = {1};
  });
  const std::vector<Paid> requests = {
      {"gacha", "gachaId=3"},
      {"recovery_stamina", ""},
      {"extend_storage", ""},
      {"character_levelup", "characterId=1&soul=10"},
      {"concept_awake", "destinationId=1&materialId=2"},
      {"concept_sale", Cards({3, 0})},
      {"concept_trade", Cards({4, 5, 6, 7, 8})},
      {"get_gift", "sqno=1"},
      {"quest_start", "id=1"},
      {"get_present", ""},
  };
  for (const auto& [uri, fields] : requests) {
    SCOPED_TRACE(uri);
    const std::string key = "key-of-" + uri;
    const std::string before = Holdings();
    const HttpReply first = player_.SendWithKey(key, uri, fields);
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(first.body.find("result\":5"), std::string::npos) << first.body;
    const std::string paid = Holdings();
    EXPECT_NE(paid, before) << "nothing was paid the first time";
    const HttpReply again = player_.SendWithKey(key, uri, fields);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(Holdings(), paid);
  }
}

TEST_F(Retries, AKeyStandsForOneRequestAndKeepsOnlyWhatWasCarriedOut) {
  Grant([](Player& player) { player.free_gem = 0; });
  // A refusal undoes everything, its key included, so the same request is tried afresh once it can succeed.
  EXPECT_EQ(player_.SendWithKey("draw", "gacha", "gachaId=3").body, R"({"result":506})");
  Grant([](Player& player) { player.free_gem = 5; });
  const HttpReply drawn = player_.SendWithKey("draw", "gacha", "gachaId=3");
  EXPECT_NE(drawn.body.find("ConceptList"), std::string::npos) << drawn.body;
  EXPECT_EQ(player_.SendWithKey("draw", "gacha", "gachaId=6").status, 409);
  EXPECT_EQ(player_.SendWithKey(std::string(65, 'k'), "gacha", "gachaId=3").status, 400);
  EXPECT_EQ(player_.Balance("free_gem"), 0);

  // Only what pays or spends is kept: a request that pays nothing may come as often as it likes.
  player_.SendWithKey("look", "get_user");
  EXPECT_EQ(player_.SendWithKey("look", "get_concept_list").status, 200);
  EXPECT_EQ(server_.store().Find(player_.viewer_id)->kept_replies.size(), 1U);
}

TEST_F(Retries, AKeyWhoseReplyWasLetGoIsNeverCarriedOutAgain) {
  Grant([](Player& player) { player.free_gem = 100; });
  const HttpReply drawn = player_.SendWithKey("draw", "gacha", "gachaId=3");
  ASSERT_EQ(drawn.status, 200) << drawn.body;
  EXPECT_EQ(player_.Balance("free_gem"), 95);
  for (int each = 0; each < 60; ++each) player_.SendWithKey(fmt::format("present-{}", each), "get_present");
  EXPECT_EQ(server_.store().Find(player_.viewer_id)->kept_replies.size(), 48U) << "the replies would outgrow the row";

  // The draw's reply is gone, but not the record that it was paid for.
  EXPECT_EQ(player_.SendWithKey("draw", "gacha", "gachaId=3").status, 409);
  EXPECT_EQ(player_.SendWithKey("draw", "gacha", "gachaId=6").status, 409);
  EXPECT_EQ(player_.Balance("free_gem"), 95);

  // The keys are small, but not without end: 300 of the longest kind would add 20 kB to the row.
  for (int each = 0; each < 300; ++each) player_.SendWithKey(fmt::format("{:064}", each), "get_present");
  EXPECT_LT(Encode(*server_.store().Find(player_.viewer_id)).size() - Holdings().size(), 16'000U);
  EXPECT_EQ(server_.store().Find(player_.viewer_id)->kept_replies.back().key, fmt::format("{:064}", 299));
}

TEST_F(Retries, AReplyKeptWithItsWholeRequestStillAnswersThatRequestAlone) {
  // As accounts were stored before a digest stood for the request.
  const std::string request = fmt::format("uri=gacha&viewerId={}&gachaId=3", player_.viewer_id);
  Grant([&](Player& player) {
    nlohmann::json state = nlohmann::json::parse(Encode(player));
    state["free_gem"] = 100;
    state["kept_replies"] = {{{"key", "old"}, {"request", request}, {"reply", R"({"kept":1})"}}};
    const int id = player.id;
    player = server::Decode(state.dump());
    player.id = id;
  });
  EXPECT_EQ(player_.SendWithKey("old", "gacha", "gachaId=3").body, R"({"kept":1})");
  EXPECT_EQ(player_.SendWithKey("old", "gacha", "gachaId=6").status, 409);
  EXPECT_EQ(player_.Balance("free_gem"), 100);
}

TEST_F(Retries, AFormOrAKeyThatIsNotTextIsRefusedAndChangesNothing) {
  Grant([](Player& player) { player.free_gem = 100; });
  const std::string before = Encode(*server_.store().Find(player_.viewer_id));
  for (const auto& [key, fields] : std::vector<std::pair<std::string, std::string>>{
           {"draw", "gachaId=3&note=%FF"},
           {"draw", "gachaId=3&=\xff"},
           {"draw\xff", "gachaId=3"},
           {"dr aw", "gachaId=3"},
       }) {
    SCOPED_TRACE(key + " " + fields);
    const HttpReply reply = player_.SendWithKey(key, "gacha", fields);
    EXPECT_EQ(reply.status, 400);
    EXPECT_NE(reply.body.find("error"), std::string::npos) << reply.body;
  }
  EXPECT_EQ(Encode(*server_.store().Find(player_.viewer_id)), before);
}

TEST_F(Retries, LargeRepliesAreKeptOnlyAsFarAsTheRowStaysSmall) {
  // The start of the quest with the most designed floors: the 48 replies that may be kept would make a row of more
  // than twice 64 KiB, which every request of the player reads and writes whole while all the others wait.
  const auto longest = std::ranges::max_element(server_.catalog().quests, {},
                                                [](const auto& quest) { return quest.DesignedFloors().size(); });
  const std::string start = fmt::format("id={}", longest->id);
  Grant([&](Player& player) {
    player.cleared_quests = AllQuests();
    player.stamina = 10'000;
  });
  for (int each = 0; each < 48; ++each) player_.SendWithKey(fmt::format("start-{}", each), "quest_start", start);
  const HttpReply last = player_.SendWithKey("start-last", "quest_start", start);
  ASSERT_GT(48 * last.body.size(), 2 * (64U << 10)) << "the replies fit without letting any go";
  // Some 64 KiB of replies, and each key's small record.
  EXPECT_LT(Encode(*server_.store().Find(player_.viewer_id)).size() - Holdings().size(),
            (64U << 10) + last.body.size() + 49 * 200);
  // The latest is the one that is sent again, so it is always kept.
  EXPECT_EQ(server_.store().Find(player_.viewer_id)->kept_replies.back().key, "start-last");
  EXPECT_EQ(player_.SendWithKey("start-last", "quest_start", start).body, last.body);
}

}  // namespace
}  // namespace cd::test
