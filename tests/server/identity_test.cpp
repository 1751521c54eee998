// Who may speak for an account: tried as someone who knows everything the game shows, and guesses the rest.
#include <cstring>
#include <functional>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/files.h"
#include "server/budgets.h"
#include "server/secrets.h"
#include "tests/server/harness.h"

namespace cd::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using server::Player;

const std::string kOtherSecret = "fedcba9876543210fedcba9876543210";

struct EarlierRow {
  int id = 0;
  /// Null in the file when empty.
  std::string link;
  json state;
};

/// A file of accounts as an earlier version of the server wrote it.
void WriteEarlierFile(const std::filesystem::path& folder, int version, const std::vector<EarlierRow>& rows) {
  SQLite::Database database((folder / "players.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // From the third version on the hash of the device's secret stands in a column of its own.
  const bool device_column = version >= 2;
  database.exec(device_column
                    ? "CREATE TABLE players (id INTEGER PRIMARY KEY, facebook_id TEXT UNIQUE, "
                      "device_hash TEXT, state TEXT NOT NULL)"
                    : "CREATE TABLE players (id INTEGER PRIMARY KEY, facebook_id TEXT UNIQUE, state TEXT NOT NULL)");
  database.exec(fmt::format("PRAGMA user_version = {}", version));
  SQLite::Statement insert(database, "INSERT INTO players (id, facebook_id, state) VALUES (?, NULLIF(?, ''), ?)");
  for (const EarlierRow& row : rows) {
    insert.bind(1, row.id);
    insert.bind(2, row.link);
    insert.bind(3, row.state.dump());
    insert.exec();
    insert.reset();
  }
}

/// A state as it was stored with the hash of the device's secret in it, or none for an account from before secrets.
json EarlierState(const Player& player, const std::string& device_secret = "") {
  json state = json::parse(Encode(player));
  if (!device_secret.empty()) state["device_hash"] = server::SecretHash(device_secret);
  return state;
}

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
  for (int account = 0; account < kAccounts; ++account) ids.push_back(first.RegisterPlayer(NumberedSecret(account)));
  const int lone = second.RegisterPlayer(kDeviceSecret);

  EXPECT_NE(ids.front(), lone);
  EXPECT_TRUE(std::ranges::all_of(ids, [](int id) { return id >= 100'000'000; }));
  // Ids use the whole width of the game's number, not only nine digits.
  EXPECT_TRUE(std::ranges::any_of(ids, [](int id) { return id > 999'999'999; }));
  // However many accounts were opened before, the seed alone decides the draws.
  EXPECT_EQ(TutorialDraw({first.port(), ids.back(), NumberedSecret(kAccounts - 1)}),
            TutorialDraw({second.port(), lone}));

  // Without a seed, the lottery deals from the secure source.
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

TEST_F(ServerTest, ANewAccountNeedsASecretAndASecretOpensOneAccount) {
  EXPECT_EQ(Caller(player_.port, 0, "").Send("init_user", "udid=&name=&os=Android").status, 400);
  const Caller device{player_.port, 0, kOtherSecret};
  const int id = device.Ask("init_user", "udid=&name=&os=Android")["viewerId"];
  EXPECT_EQ((Caller{player_.port, id, kOtherSecret}.Send("get_user").status), 200);
  EXPECT_EQ((Caller{player_.port, id, kDeviceSecret}.Send("get_user").status), 401);

  // Sent again, as when its reply is lost, the registration gets the account that it opened.
  EXPECT_EQ(device.Ask("init_user", "udid=&name=&os=Android")["viewerId"], id);
  EXPECT_EQ(player_.Ask("init_user", "udid=&name=&os=Android")["viewerId"], player_.viewer_id);
  SQLite::Database database((folder_.path() / "players.db").string());
  EXPECT_EQ(database.execAndGet("SELECT COUNT(*) FROM players").getInt(), 2);
}

TEST_F(ServerTest, OneCallerOpensNoMoreAccountsThanItsBudget) {
  int secrets = 0;
  const auto open = [&](const std::string& address, int tries) {
    int opened = 0;
    for (int each = 0; each < tries; ++each) {
      const Caller device{player_.port, 0, NumberedSecret(++secrets), address};
      const HttpReply reply = device.Send("init_user", "udid=&name=&os=Android");
      EXPECT_TRUE(reply.status == 200 || reply.status == 429) << reply.status;
      opened += reply.status == 200;
    }
    return opened;
  };
  EXPECT_EQ(open("127.0.0.2", server::kAccountsPerMinute + 5), server::kAccountsPerMinute);
  // Another address of this machine's loopback network is the same caller, which may send from any of them.
  EXPECT_EQ(open("127.0.0.3", 1), 0);
  Wait(std::chrono::seconds(60 / server::kAccountsPerMinute));
  EXPECT_EQ(open("127.0.0.2", 2), 1);
}

TEST(Accounts, NoneBoundsThemWhenTheBudgetIsTakenAway) {
  const TempFolder folder;
  server::Server server({.data_dir = folder.path(), .host_dir = folder.path(), .seed = 1, .accounts_per_minute = 0});
  constexpr int kAccounts = 3 * server::kAccountsPerMinute;
  std::set<int> ids;
  for (int account = 0; account < kAccounts; ++account) {
    const Caller device{server.port(), 0, NumberedSecret(account)};
    ids.insert(device.Ask("init_user", "udid=&name=&os=Android")["viewerId"].get<int>());
  }
  EXPECT_EQ(ids.size(), kAccounts);
}

TEST(Accounts, OneMadeBeforeSecretsTakesTheFirstThatItIsSentWhateverItIsAnswered) {
  const TempFolder folder;
  constexpr int kOlder = 987'654'321;
  constexpr int kNewer = 987'654'322;
  WriteEarlierFile(folder.path(), 1,
                   {{.id = kOlder, .state = EarlierState({.soul = 70})},
                    {.id = kNewer, .state = EarlierState({.soul = 80}, kOtherSecret)}});
  server::Server server({.data_dir = folder.path(), .host_dir = folder.path(), .seed = 1});
  const Caller owner{server.port(), kOlder, kDeviceSecret};
  const Caller latecomer{server.port(), kOlder, kOtherSecret};
  EXPECT_EQ((Caller{server.port(), kOlder, ""}.Send("get_user").status), 401);
  // Its first request asks for what it cannot pay.
  EXPECT_EQ(owner.Ask("recovery_stamina"), json({{"result", 506}}));
  EXPECT_EQ(latecomer.Send("get_user").status, 401);
  EXPECT_EQ(owner.Balance("soul"), 70);

  // The secret that the earlier file kept in the account's state speaks for it still, and is kept there no more.
  EXPECT_EQ((Caller{server.port(), kNewer, kDeviceSecret}.Send("get_user").status), 401);
  EXPECT_EQ((Caller{server.port(), kNewer, kOtherSecret}.Balance("soul")), 80);
  SQLite::Database database((folder.path() / "players.db").string());
  EXPECT_EQ(database.execAndGet("SELECT COUNT(*) FROM players WHERE state LIKE '%device_hash%'").getInt(), 0);
}

TEST_F(ServerTest, ARefusalReadsNothingOfTheAccount) {
  // An account whose state cannot be read is refused as any other, and as an id that nobody has.
  SQLite::Database((folder_.path() / "players.db").string(), SQLite::OPEN_READWRITE)
      .exec(fmt::format("UPDATE players SET state = '{{' WHERE id = {}", player_.viewer_id));
  const HttpReply unknown = Caller{player_.port, 123'456'789, kOtherSecret}.Send("get_user");
  for (const std::string& secret : {kOtherSecret, std::string()}) {
    const HttpReply refused = Caller{player_.port, player_.viewer_id, secret}.Send("get_user");
    EXPECT_EQ(refused.status, unknown.status);
    EXPECT_EQ(refused.body, unknown.body);
  }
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

TEST(Accounts, KeepLinksUnderAKeyOfTheServersOwnAndBringThoseStoredBeforeUnderIt) {
  // A 17-digit id is too short a secret for a bare hash: all of them can be tried against it in days.
  const std::string old_link = "12345678901234567";
  const std::string new_link = "4f1c0a9e7b2d4c6e8a0b1c2d3e4f5a6b";
  struct Earlier {
    int version;
    std::string stored;
  };
  // As files kept links before they were hashed, and before the hashes were keyed.
  for (const auto& [version, stored] :
       {Earlier{0, old_link}, Earlier{1, server::SecretHash(old_link)}, Earlier{2, server::SecretHash(old_link)}}) {
    SCOPED_TRACE(version);
    const TempFolder folder;
    WriteEarlierFile(folder.path(), version, {{.id = 111'111'111, .link = stored, .state = EarlierState({})}});
    std::optional<server::Server> server;
    server.emplace(server::ServerOptions{.data_dir = folder.path(), .host_dir = folder.path(), .seed = 1});
    const Caller player{server->port(), server->RegisterPlayer(kDeviceSecret), kDeviceSecret};
    player.Ask("set_facebookid", "facebookid=" + new_link);
    for (int start = 0; start < 2; ++start) {
      Caller newcomer{server->port(), 0, kOtherSecret};
      for (const auto& [link, id] : {std::pair{old_link, 111'111'111}, {new_link, player.viewer_id}}) {
        EXPECT_EQ(newcomer.Ask("req_transfer", "facebookid=" + link + "&os=Android")["viewerId"], id) << link;
        for (const char* file : {"players.db", "players.db-wal"}) {
          const std::string text = ReadFile(folder.path() / file).value_or("");
          EXPECT_EQ(text.find(link), std::string::npos) << link << " " << file;
          EXPECT_EQ(text.find(server::SecretHash(link)), std::string::npos) << link << " " << file;
        }
      }
      // The key is the server's alone, and the next start finds the links under it.
      EXPECT_EQ(std::filesystem::status(folder.path() / "link-key").permissions(),
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
      server.reset();
      server.emplace(server::ServerOptions{.data_dir = folder.path(), .host_dir = folder.path(), .seed = 1});
    }
    // Without the key no link could be found again, so the server does not start without it.
    server.reset();
    std::filesystem::remove(folder.path() / "link-key");
    try {
      const server::Store store(folder.path() / "players.db");
      ADD_FAILURE() << "the store opened without the key of its links";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), "the key of the accounts' links is missing: " + (folder.path() / "link-key").string());
    }
  }
}

TEST(Accounts, WaitForTheirLinkKeyWhereItCannotBeWrittenAndTouchNothingMeanwhile) {
  const std::string link = "12345678901234567";
  struct Obstacle {
    std::string name;
    std::function<void(const std::filesystem::path&)> place;
    int error;
  };
  // Where the key is written before it takes its name: a full disk, and a folder in the way.
  const std::vector<Obstacle> obstacles = {
      {"a full disk", [](const auto& drawn) { std::filesystem::create_symlink("/dev/full", drawn); }, ENOSPC},
      {"a folder", [](const auto& drawn) { std::filesystem::create_directory(drawn); }, EISDIR},
  };
  for (const Obstacle& obstacle : obstacles) {
    SCOPED_TRACE(obstacle.name);
    const TempFolder folder;
    WriteEarlierFile(folder.path(), 2,
                     {{.id = 111'111'111, .link = server::SecretHash(link), .state = EarlierState({})}});
    const std::filesystem::path key = folder.path() / "link-key";
    const std::filesystem::path drawn = key.string() + ".new";
    obstacle.place(drawn);
    try {
      const server::Store store(folder.path() / "players.db");
      ADD_FAILURE() << "the store opened without a key for its links";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), fmt::format("cannot write {}: {}", key.string(), std::strerror(obstacle.error)));
    }
    EXPECT_FALSE(std::filesystem::exists(key));
    {
      SQLite::Database database((folder.path() / "players.db").string());
      EXPECT_EQ(database.execAndGet("PRAGMA user_version").getInt(), 2);
      EXPECT_EQ(database.execAndGet("SELECT facebook_id FROM players").getString(), server::SecretHash(link));
    }

    // Once the key can be written, the links are brought under it.
    std::filesystem::remove(drawn);
    server::Server server({.data_dir = folder.path(), .host_dir = folder.path(), .seed = 1});
    const Caller newcomer{server.port(), 0, kOtherSecret};
    EXPECT_EQ(newcomer.Ask("req_transfer", "facebookid=" + link + "&os=Android")["viewerId"], 111'111'111);
  }
}

TEST(Accounts, LeaveNoBareHashOfALinkInTheFileWhenTheServerIsKilledRightAfterItsUpgrade) {
  const TempFolder folder;
  const std::string bare = server::SecretHash("12345678901234567");
  WriteEarlierFile(folder.path(), 2, {{.id = 111'111'111, .link = bare, .state = EarlierState({})}});
  const std::string file = (folder.path() / "players.db").string();
  // A reader's snapshot from before the upgrade keeps its pages out of the file, as a kill before they reach it does.
  SQLite::Database reader(file, SQLite::OPEN_READWRITE);
  reader.exec("PRAGMA journal_mode = WAL");
  reader.exec("BEGIN");
  reader.execAndGet("SELECT COUNT(*) FROM players");
  {
    const server::Store upgraded(file);
  }
  reader.exec("COMMIT");
  ASSERT_NE(ReadFile(file).value_or("").find(bare), std::string::npos) << "the upgrade reached the file after all";

  const server::Store restarted(file);
  EXPECT_EQ(ReadFile(file).value_or("").find(bare), std::string::npos);
}

TEST(Accounts, AreNotOpenedFromAFileThatALaterVersionWrote) {
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "players.db";
  constexpr int kLater = 4;
  WriteEarlierFile(folder.path(), kLater,
                   {{.id = 111'111'111, .link = "a later build's link", .state = EarlierState({})}});
  const std::optional<std::string> before = ReadFile(file);
  try {
    const server::Store store(file);
    ADD_FAILURE() << "the store opened a file of a later version";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), "a newer version of the server wrote " + file.string());
  }
  EXPECT_TRUE(ReadFile(file) == before) << "the file of a later version was written";
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "link-key"));
}

// Whoever keeps the server learns which file to put back or move away, and the file stays as it was for that.
TEST(Accounts, AreNotOpenedFromADamagedFileWhichTheRefusalNames) {
  constexpr std::size_t kPage = 4096;
  const std::string garbage(2 * kPage, '\x5a');
  const std::string real = [] {
    const TempFolder folder;
    {
      const server::Store store(folder.path() / "players.db");
    }
    return ReadFile(folder.path() / "players.db").value_or("");
  }();
  ASSERT_GT(real.size(), kPage);
  const std::string scrawled = real.substr(0, 100) + std::string(kPage - 100, '\xff') + real.substr(kPage);
  for (const std::string& damaged : {garbage, scrawled}) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "players.db";
    ASSERT_TRUE(WriteFileAtomically(file, damaged));
    try {
      const server::Store store(file);
      ADD_FAILURE() << "the store opened a damaged file";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(std::filesystem::absolute(file).string() + " cannot be read"));
    }
    EXPECT_EQ(ReadFile(file), damaged) << "the damaged file was written";
  }
}

TEST_F(ServerTest, OnlyTheCallerThatIsRefusedTooOftenWaitsAndOnlyForWhatItCannotProve) {
  const int older = 111'111'111;
  server_.store().Insert(Player{.id = older});
  const std::string link = "4f1c0a9e7b2d4c6e8a0b1c2d3e4f5a6b";
  player_.Ask("set_facebookid", "facebookid=" + link);
  constexpr const char* kGuesser = "127.0.0.2";
  const auto guess = [&](int id) { return Caller(player_.port, id, kOtherSecret, kGuesser).Send("get_user").status; };
  const auto burst = static_cast<int>(server::kRefusalRate.burst);
  int refused = 0;
  while (refused < 1000 && guess(200'000'000 + refused) == 401) ++refused;
  EXPECT_EQ(refused, burst);

  // While its budget is spent, the guesser learns nothing of which ids exist or have no secret yet.
  EXPECT_EQ(guess(200'000'000), 429);
  EXPECT_EQ(guess(player_.viewer_id), 429);
  EXPECT_EQ(guess(older), 429);
  EXPECT_TRUE(server_.store().Find(older)->device_hash.empty());
  // What proves itself is answered from anywhere: the device's own secret, and a take-over by the link.
  EXPECT_EQ((Caller{player_.port, player_.viewer_id, kDeviceSecret, kGuesser}.Send("get_user").status), 200);
  const Caller new_device{player_.port, 0, NumberedSecret(1), kGuesser};
  EXPECT_EQ(new_device.Ask("req_transfer", "facebookid=" + link + "&os=Android")["viewerId"], player_.viewer_id);
  // Nor does it claim an account from before secrets from another address of this machine, which is the same caller.
  EXPECT_EQ((Caller{player_.port, older, kOtherSecret, "127.0.0.3"}.Send("get_user").status), 429);
  EXPECT_TRUE(server_.store().Find(older)->device_hash.empty());

  // The budget fills by the time that has passed, whatever the date says.
  now_ = now_.load() - std::chrono::hours(1);
  steady_now_ = steady_now_.load() + 1s;
  const auto per_second = static_cast<int>(server::kRefusalRate.per_second);
  for (int more = 0; more < per_second; ++more) EXPECT_EQ(guess(300'000'000 + more), 401);
  EXPECT_EQ(guess(300'000'000), 429);
  // And once it has filled again, the account from before secrets goes to the first device that asks for it.
  steady_now_ = steady_now_.load() + 1s;
  EXPECT_EQ((Caller{player_.port, older, kDeviceSecret, "127.0.0.3"}.Send("get_user").status), 200);
}

}  // namespace
}  // namespace cd::test
