// Who may speak for an account: tried as someone who knows everything the game shows, and guesses the rest.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <httplib.h>

#include "engine/core/files.h"
#include "server/secrets.h"
#include "tests/server/harness.h"

namespace cd::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using server::Player;

const std::string kOtherSecret = "fedcba9876543210fedcba9876543210";

/// The tutorial's draw of a new account, as concept ids.
std::vector<int> TutorialDraw(const Caller& player) {
  std::vector<int> concepts;
  for (const json& drawn : player.Ask("gacha", "gachaId=4")["ConceptList"]) {
    concepts.push_back(drawn["concept"]["conceptId"]);
  }
  return concepts;
}

TEST(Accounts, IdsFollowFromNoSeedAndTellNothingOfTheDraws) {
  constexpr int kAccounts = 200;
  const TempFolder first_folder;
  const TempFolder second_folder;
  server::Server first({.data_dir = first_folder.path(), .host_dir = first_folder.path(), .seed = 7});
  server::Server second({.data_dir = second_folder.path(), .host_dir = second_folder.path(), .seed = 7});
  std::vector<int> ids;
  for (int account = 0; account < kAccounts; ++account) ids.push_back(first.RegisterPlayer(kDeviceSecret));
  const int lone = second.RegisterPlayer(kDeviceSecret);

  EXPECT_NE(ids.front(), lone);
  EXPECT_TRUE(std::ranges::all_of(ids, [](int id) { return id >= 100'000'000; }));
  // Ids use the whole width of the game's number, not only nine digits.
  EXPECT_TRUE(std::ranges::any_of(ids, [](int id) { return id > 999'999'999; }));
  // However many accounts were opened before, the seed alone decides the draws.
  EXPECT_EQ(TutorialDraw({first.port(), ids.back()}), TutorialDraw({second.port(), lone}));

  // Without a seed, the lottery draws one of its own.
  const TempFolder unseeded_folder;
  server::Server unseeded({.data_dir = unseeded_folder.path(), .host_dir = unseeded_folder.path()});
  EXPECT_EQ(TutorialDraw({unseeded.port(), unseeded.RegisterPlayer(kDeviceSecret)}).size(), 10U);
}

TEST_F(ServerTest, OnlyTheDevicesSecretSpeaksForTheAccount) {
  Grant([](Player& player) { player.free_gem = 150; });
  const int stranger = server_.RegisterPlayer(kOtherSecret);
  struct Attempt {
    std::string name;
    int viewer_id;
    std::string header;
  };
  const std::vector<Attempt> attempts = {
      {"no secret", player_.viewer_id, ""},
      {"another device's secret", player_.viewer_id, "Bearer " + kOtherSecret},
      {"the secret in capitals", player_.viewer_id, "Bearer 0123456789ABCDEF0123456789ABCDEF"},
      {"the secret cut short", player_.viewer_id, "Bearer " + kDeviceSecret.substr(1)},
      {"the secret without its scheme", player_.viewer_id, kDeviceSecret},
      {"the stored hash", player_.viewer_id, "Bearer " + server_.store().Find(player_.viewer_id)->device_hash},
      {"an id that nobody has", 123'456'789, "Bearer " + kDeviceSecret},
  };
  const HttpReply unknown = HttpPost(player_.port, "uri=get_user&viewerId=5");
  for (const Attempt& attempt : attempts) {
    SCOPED_TRACE(attempt.name);
    httplib::Client client("127.0.0.1", player_.port);
    const httplib::Headers headers =
        attempt.header.empty() ? httplib::Headers{} : httplib::Headers{{"Authorization", attempt.header}};
    for (const std::string uri : {"get_user", "gacha&gachaId=1", "recovery_stamina"}) {
      const auto reply = client.Post("/", headers, fmt::format("uri={}&viewerId={}", uri, attempt.viewer_id),
                                     "application/x-www-form-urlencoded");
      ASSERT_TRUE(reply);
      // Told apart from an account that does not exist by nothing, and from a failure on the way by its challenge.
      EXPECT_EQ(reply->status, unknown.status);
      EXPECT_EQ(reply->body, unknown.body);
      EXPECT_EQ(reply->status, 401);
      EXPECT_EQ(reply->get_header_value("WWW-Authenticate"), R"(Bearer error="invalid_token")");
    }
  }
  EXPECT_EQ(player_.Balance("free_gem"), 150);
  EXPECT_EQ((Caller{player_.port, stranger, kOtherSecret}.Balance("free_gem")), 0);
  for (const char* file : {"players.db", "players.db-wal"}) {
    EXPECT_EQ(ReadFile(folder_.path() / file).value_or("").find(kDeviceSecret), std::string::npos) << file;
  }
}

TEST_F(ServerTest, ANewAccountNeedsASecret) {
  EXPECT_EQ(Caller(player_.port, 0, "").Send("init_user", "udid=&name=&os=Android").status, 400);
  const int id = player_.Ask("init_user", "udid=&name=&os=Android")["viewerId"];
  EXPECT_EQ((Caller{player_.port, id, kDeviceSecret}.Send("get_user").status), 200);
  EXPECT_EQ((Caller{player_.port, id, kOtherSecret}.Send("get_user").status), 401);
}

TEST(Accounts, OneMadeBeforeSecretsTakesTheFirstThatItIsSent) {
  const TempFolder folder;
  constexpr int kId = 987'654'321;
  {
    // A row as it was stored before devices had secrets.
    server::Store(folder.path() / "players.db");
    SQLite::Database database((folder.path() / "players.db").string(), SQLite::OPEN_READWRITE);
    Player player{.soul = 70};
    json state = json::parse(Encode(player));
    state.erase("device_hash");
    SQLite::Statement insert(database, "INSERT INTO players VALUES (?, NULL, ?)");
    insert.bind(1, kId);
    insert.bind(2, state.dump());
    insert.exec();
  }
  server::Server server({.data_dir = folder.path(), .host_dir = folder.path(), .seed = 1});
  const Caller owner{server.port(), kId, kDeviceSecret};
  const Caller latecomer{server.port(), kId, kOtherSecret};
  EXPECT_EQ((Caller{server.port(), kId, ""}.Send("get_user").status), 401);
  EXPECT_EQ(owner.Balance("soul"), 70);
  EXPECT_EQ(latecomer.Send("get_user").status, 401);
  EXPECT_EQ(owner.Balance("soul"), 70);
}

TEST_F(ServerTest, ATakeOverNeedsTheLinkAndEndsTheOldDevice) {
  const std::string link = "4f1c0a9e7b2d4c6e8a0b1c2d3e4f5a6b";
  player_.Ask("set_facebookid", "facebookid=" + link);
  Caller second{player_.port, 0, kOtherSecret};
  EXPECT_EQ(Caller(player_.port, 0, "").Send("req_transfer", "facebookid=" + link + "&os=Android").status, 400);
  EXPECT_EQ(second.Ask("req_transfer", "facebookid=4f1c&os=Android"), json({{"result", 500}}));
  EXPECT_EQ(player_.Send("get_user").status, 200);

  second.viewer_id = second.Ask("req_transfer", "facebookid=" + link + "&os=Android")["viewerId"];
  EXPECT_EQ(second.viewer_id, player_.viewer_id);
  EXPECT_EQ(second.Send("get_user").status, 200);
  EXPECT_EQ(player_.Send("get_user").status, 401);
}

TEST(Accounts, KeepOnlyTheHashOfALinkAndHashThoseStoredBefore) {
  const TempFolder folder;
  const std::string old_link = "12345678901234567";
  const std::string new_link = "4f1c0a9e7b2d4c6e8a0b1c2d3e4f5a6b";
  {
    // A file as it was before links were hashed: its version is 0, and the link stands in the clear.
    server::Store(folder.path() / "players.db");
    SQLite::Database database((folder.path() / "players.db").string(), SQLite::OPEN_READWRITE);
    database.exec("PRAGMA user_version = 0");
    SQLite::Statement insert(database, "INSERT INTO players VALUES (111111111, ?, ?)");
    insert.bind(1, old_link);
    insert.bind(2, Encode(Player{}));
    insert.exec();
  }
  server::Server server({.data_dir = folder.path(), .host_dir = folder.path(), .seed = 1});
  const Caller player{server.port(), server.RegisterPlayer(kDeviceSecret), kDeviceSecret};
  player.Ask("set_facebookid", "facebookid=" + new_link);
  const Caller newcomer{server.port(), 0, kOtherSecret};
  for (const auto& [link, id] : {std::pair{old_link, 111'111'111}, {new_link, player.viewer_id}}) {
    EXPECT_EQ(newcomer.Ask("req_transfer", "facebookid=" + link + "&os=Android")["viewerId"], id) << link;
    for (const char* file : {"players.db", "players.db-wal"}) {
      EXPECT_EQ(ReadFile(folder.path() / file).value_or("").find(link), std::string::npos) << link << " " << file;
    }
  }
}

TEST_F(ServerTest, RefusedRequestsComeNoFasterThanTheBudget) {
  const int legacy = 111'111'111;
  server_.store().Insert(Player{.id = legacy});
  const auto guess = [&](int id) { return Caller(player_.port, id, kOtherSecret).Send("get_user").status; };
  int refused = 0;
  while (refused < 1000 && guess(200'000'000 + refused) == 401) ++refused;
  EXPECT_EQ(refused, server::RefusalBudget::kBurst);

  // While the budget is spent, only a device that proves itself is answered, and nobody learns which ids exist.
  EXPECT_EQ(guess(200'000'000), 429);
  EXPECT_EQ(guess(player_.viewer_id), 429);
  EXPECT_EQ((Caller{player_.port, legacy, kOtherSecret}.Send("get_user").status), 429);
  EXPECT_EQ(player_.Send("req_transfer", "facebookid=1&os=Android").status, 429);
  EXPECT_EQ(player_.Send("get_user").status, 200);
  EXPECT_TRUE(server_.store().Find(legacy)->device_hash.empty());

  Wait(1s);
  for (int more = 0; more < server::RefusalBudget::kPerSecond; ++more) EXPECT_EQ(guess(300'000'000 + more), 401);
  EXPECT_EQ(guess(300'000'000), 429);
}

}  // namespace
}  // namespace cd::test
