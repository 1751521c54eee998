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
  /// The player as stored, but for the replies that are kept.
  std::string Holdings() {
    Player player = *server_.store().Find(player_.viewer_id);
    player.kept_replies.clear();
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

  for (int each = 0; each < 60; ++each) player_.SendWithKey(fmt::format("look-{}", each), "get_user");
  EXPECT_EQ(server_.store().Find(player_.viewer_id)->kept_replies.size(), 48U) << "the row would grow forever";
}

TEST_F(Retries, LargeRepliesAreKeptOnlyAsFarAsTheRowStaysSmall) {
  // Some 40 kB a list: the 48 replies that may be kept would make a row of megabytes, which every request of the
  // player reads and writes whole while all the others wait.
  Grant([&](Player& player) {
    for (int copy = 0; copy < 400; ++copy) player.AddCard(ConceptOfRarity(1));
  });
  for (int each = 0; each < 48; ++each) player_.SendWithKey(fmt::format("list-{}", each), "get_concept_list");
  const HttpReply last = player_.SendWithKey("list-last", "get_concept_list");
  EXPECT_LT(Encode(*server_.store().Find(player_.viewer_id)).size() - Holdings().size(), 3 * last.body.size());
  // The latest is the one that is sent again, so it is always kept.
  EXPECT_EQ(server_.store().Find(player_.viewer_id)->kept_replies.back().key, "list-last");
  EXPECT_EQ(player_.SendWithKey("list-last", "get_concept_list").body, last.body);
}

}  // namespace
}  // namespace cd::test
