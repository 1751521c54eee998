/*
 * Runs the client's routines against a real loopback server while the engine's time is simulated.
 * Sender starts a routine on a screen, RunFor() lets real transfers finish before each simulated
 * frame, and the callbacks record status and body for the test to compare. Before a request goes
 * out, the client normally passes a gate of two requests, the maintenance flag and the version,
 * which is why these show up in the server's log. Most tests end by checking with Idle() that no
 * connection, overlay or flag is left over.
 */
#include "data/server_client.h"

#include <gmock/gmock.h>

#include "tests/data/model_fixture.h"
#include "tests/data/scripted_server.h"

namespace cd::test {
namespace {

using testing::ElementsAre;
using enum RequestStatus;

constexpr auto kFlag = ScriptedServer::kFlag;
constexpr auto kServerError = ScriptedServer::kServerError;
constexpr auto kSilence = ScriptedServer::kSilence;
constexpr double kFrameSeconds = 0.1;

struct RecordingClient final : ServerClient {
  using ServerClient::ServerClient;

  void NowLoading(bool on) override { overlay = on; }
  // Titles are appended, so a refusal shown twice would not compare equal to a single title.
  void ShowRefusal(const std::string& title, const std::string& /*message*/) override { refusals += title; }

  bool overlay = false;
  std::string refusals;
};

Settings PointingAt(const ScriptedServer& server, Settings settings) {
  // The maintenance flag is fetched from the resource host and the operations are posted to the
  // game server, so both have to lead to the same peer.
  settings.game_server = settings.resource_host = server.url();
  return settings;
}

/// A screen that talks to `server`, on a simulated clock.
struct Sender : TempFolder, ModelFixture {
  // TempFolder is the first base so that path() is ready when the settings for ModelFixture are
  // built from it.
  explicit Sender(ScriptedServer& peer, const std::filesystem::path& trusted = {})
      : ModelFixture(PointingAt(peer, {.data_dir = path(), .trusted_certificates = trusted})), server(peer) {}
  // A destructor's body runs before the members are destroyed, so whatever Clear() ends can still
  // reach `statuses` and `body`.
  ~Sender() { engine.Clear(); }

  void Send(HttpRequest www, bool loading = true) {
    const auto record = [this](const Reply& reply, RequestStatus status) {
      statuses.push_back(status);
      // An empty object prints as "{}", which keeps it distinct from a missing reply.
      body = reply ? reply->ToString() : "none";
      connecting_in_callback = data.connecting;
    };
    screen->Start(client.WWWConnect(std::move(www), record, loading));
  }

  void LoadPlayer() {
    screen->Start([this]() -> Routine { statuses.push_back(co_await client.PlayerInfoLoad()); });
  }

  /// Whatever the server is going to answer arrives within the frame.
  void RunFor(double seconds) {
    // Rounding matters: 0.6 / 0.1 comes out slightly below 6 in floating point, and truncation
    // would drop a frame.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
      while (platform.http.busy() && !server.silent()) platform.http.Settle(std::chrono::milliseconds(1));
      clock.Advance(kFrameSeconds);
      engine.Step();
    }
  }

  bool Idle() const { return !data.connecting && !client.overlay && !client.check_through; }

  ScriptedServer& server;
  // The client hangs under the persistent node and the screen under the scene, so a test can
  // destroy the screen and still examine the client.
  RecordingClient& client = engine.persistent().AddChild().Add<RecordingClient>(data, platform);
  Handle<Component> screen = engine.scene().AddChild().Add<Component>();
  std::vector<RequestStatus> statuses;
  std::string body;
  bool connecting_in_callback = false;
};

TEST(Runner, CallsBackOnceAndLeavesNothingBehindWhateverTheServerDoes) {
  // Three requests are the flag, the version and revive itself; two mean that the version stopped
  // it, and one that the flag did. An empty answer to revive succeeds as an empty object, while an
  // empty version fails. Unreadable gate answers fail without a refusal, which is kept for
  // maintenance and for a version that the app does not meet.
  const struct {
    const char* operation;
    const char* answer;
    std::size_t requests;
    const char* body = "none";
    const char* refusal = "";
  } cases[] = {
      {"revive", R"({"result": 200})", 3, R"({"result":200})"},
      {"revive", "", 3, "{}"},
      {"revive", "<html>", 3},
      {"revive", kServerError, 3},
      {"revive", kSilence, 3},
      {kFlag, "1", 1, "none", "メンテナンス"},
      {kFlag, "<html>", 1},
      {kFlag, kServerError, 1},
      {kFlag, kSilence, 1},
      {"get_version", R"({"version": "1.0.1"})", 2, "none", "バージョンアップ"},
      {"get_version", R"({"version": "one"})", 2},
      {"get_version", R"({"version": 1})", 2},
      {"get_version", "", 2},
      {"get_version", "<html>", 2},
      {"get_version", kSilence, 2},
  };
  for (const auto& [operation, answer, requests, body, refusal] : cases) {
    SCOPED_TRACE(fmt::format("{} answers {}", operation, answer));
    ScriptedServer server;
    server.Answer(operation, answer);
    Sender sender(server);
    sender.Send(sender.data.requests.revive());
    EXPECT_TRUE(sender.client.overlay);
    // After 49 frames only a silent server may still leave the caller waiting. The next 6 bring
    // the time to 5.5 seconds, by which the timeout must have struck.
    sender.RunFor(4.9);
    EXPECT_EQ(sender.statuses.empty(), server.silent());
    sender.RunFor(0.6);

    EXPECT_THAT(sender.statuses, ElementsAre(sender.body == "none" ? Failure : Success));
    EXPECT_EQ(sender.body, body);
    EXPECT_EQ(server.Received().size(), requests);
    // The callback finds `connecting` set if the request itself went out, and clear if the gate
    // stopped it.
    EXPECT_EQ(sender.connecting_in_callback, requests == 3);
    EXPECT_EQ(sender.client.refusals, refusal);
    EXPECT_EQ(sender.client.app_finish, !sender.client.refusals.empty());
    EXPECT_TRUE(sender.Idle());
  }
}

TEST(Runner, FailsWhenNobodyListens) {
  ScriptedServer server;
  Sender sender(server);
  HttpRequest www = sender.data.requests.revive();
  // The temporary server is gone at the end of this statement, so nobody listens at the copied
  // URL. The settings still name the live `server`.
  www.url = ScriptedServer().url();
  sender.Send(www);
  sender.RunFor(1);
  EXPECT_THAT(sender.statuses, ElementsAre(Failure));
  EXPECT_TRUE(sender.Idle());
}

TEST(Runner, FailsInTheStartingFrameWhenOffline) {
  ScriptedServer server;
  Sender sender(server);
  sender.device.online = false;
  sender.Send(sender.data.requests.revive());
  // The flag lets the next request skip the gate. Idle() below also requires it to be cleared
  // again, even though that request fails.
  sender.client.check_through = true;
  sender.Send(sender.data.requests.revive());
  EXPECT_THAT(sender.statuses, ElementsAre(Failure, Failure));
  EXPECT_TRUE(sender.Idle());
}

TEST(Runner, SendsOneRequestAtATime) {
  ScriptedServer server;
  Sender sender(server);
  for (const HttpRequest& www : {sender.data.requests.revive(), sender.data.requests.get_user()}) {
    sender.client.check_through = true;
    sender.Send(www, /*loading=*/false);
  }
  EXPECT_FALSE(sender.client.overlay);
  // Finishes the transfer without stepping the engine, so the second request, which needs a frame
  // to go on, must not have been sent yet.
  sender.platform.http.Settle(std::chrono::seconds(30));
  EXPECT_THAT(server.Received(), ElementsAre("revive"));
  sender.RunFor(1);
  EXPECT_THAT(server.Received(), ElementsAre("revive", "get_user"));
  EXPECT_THAT(sender.statuses, ElementsAre(Success, Success));
}

TEST(Runner, AScreenDestroyedAtAnyPointLeavesNothingBehind) {
  for (const bool loader : {false, true}) {
    // Zero to five frames put the destruction at different stages of the exchange, from before the
    // first frame onwards.
    for (int frames = 0; frames < 6; ++frames) {
      ScriptedServer server;
      server.Answer("get_user", kUserReply);
      Sender sender(server);
      loader ? sender.LoadPlayer() : sender.Send(sender.data.requests.revive());
      sender.RunFor(frames * kFrameSeconds);
      sender.screen->node().Destroy();
      sender.RunFor(kFrameSeconds);
      // The callback may or may not have run by now; what counts is that it does not run later.
      const std::size_t calls = sender.statuses.size();
      sender.RunFor(1);
      EXPECT_EQ(sender.statuses.size(), calls);
      EXPECT_TRUE(sender.Idle()) << frames;
    }
  }
}

TEST(Runner, StoppingTheServiceFailsThoseWhoWaitForIt) {
  ScriptedServer server;
  Sender sender(server);
  sender.Send(sender.data.requests.revive());
  sender.LoadPlayer();
  sender.client.StopLoad();
  sender.RunFor(1);
  EXPECT_THAT(sender.statuses, ElementsAre(Failure, Failure));
  EXPECT_TRUE(sender.Idle());
}

TEST(Runner, HttpsNeedsATrustedCertificate) {
  const TempFolder folder;
  ScriptedServer server(folder.path() / "own.pem");
  // Needed just for its certificate file, which names the same address but belongs to another key.
  const ScriptedServer stranger(folder.path() / "other.pem");
  const std::pair<std::filesystem::path, RequestStatus> cases[] = {
      {folder.path() / "own.pem", Success}, {folder.path() / "other.pem", Failure}, {"", Failure}};
  for (const auto& [trusted, status] : cases) {
    Sender sender(server, trusted);
    sender.Send(sender.data.requests.revive());
    sender.RunFor(1);
    EXPECT_THAT(sender.statuses, ElementsAre(status)) << trusted;
  }
  // One set of three requests shows that the two untrusting clients gave up before any request
  // reached the handler.
  EXPECT_THAT(server.Received(), ElementsAre(kFlag, "get_version", "revive"));
}

struct Loader : testing::Test {
  Loader() {
    server.Answer("get_user", kUserReply);
    server.Answer("get_concept_list", fmt::format("[{}]", kCardReply));
    server.Answer("get_character_list", fmt::format("[{}]", kCharacterReply));
    server.Answer("clear_dungeon_list", R"({"ClearDungeonList": [1, 2]})");
    server.Answer("get_party", R"(["4,9,0,0,0,0"])");
  }

  ScriptedServer server;
  // Declared after `server`, whose URL it reads while it is constructed.
  Sender sender{server};
  Data& data = sender.data;
};

TEST_F(Loader, PassesTheGateOnceForThePlayerAndOnceForTheParties) {
  sender.screen->Start([this]() -> Routine {
    sender.statuses.push_back(co_await sender.client.PlayerInfoLoad());
    sender.statuses.push_back(co_await sender.client.PartyLoad());
  });
  sender.RunFor(3);
  EXPECT_THAT(sender.statuses, ElementsAre(Success, Success));
  EXPECT_THAT(server.Received(), ElementsAre(kFlag, "get_version", "get_user", "get_concept_list", "get_character_list",
                                             "clear_dungeon_list", kFlag, "get_version", "get_party"));
  EXPECT_EQ(data.rank, 2);
  // The party's first two ids, 4 and 9, have to resolve to the character and the concept that the
  // player's load brought in.
  EXPECT_TRUE(data.FindCharacter(data.PartyIds(0)[0]) && data.FindConcept(data.PartyIds(0)[1]));
  EXPECT_THAT(data.clear_dungeons, ElementsAre(1, 2));
  EXPECT_TRUE(sender.Idle());
}

TEST_F(Loader, StopsAtTheFirstUnusableReply) {
  // This is sound JSON but lacks the character's other fields, so the load fails on its content.
  // The concepts loaded before it stay, and the dungeon list after it is not requested.
  server.Answer("get_character_list", R"([{"characterId": 7}])");
  sender.LoadPlayer();
  sender.RunFor(3);
  EXPECT_THAT(sender.statuses, ElementsAre(Failure));
  EXPECT_EQ(server.Received().back(), "get_character_list");
  EXPECT_EQ(data.concepts.size(), 1U);
  EXPECT_TRUE(sender.Idle());
}

}  // namespace
}  // namespace cd::test
