/*
 * Sends the server requests that it has to turn down and checks both the answer and that nothing
 * stored has changed. Where an account is at stake, Grant sets it up, its encoded text is taken
 * from the store, the requests are sent and the text is compared again. A refusal shows either as
 * an HTTP status or as status 200 with a code in the body's "result". The FormText tests call the
 * form parser directly, without a server, while the rest cover hosted files, settings and
 * maintenance.
 */
#include <fmt/format.h>
#include <httplib.h>

#include "content/stage/stage.h"
#include "server/form.h"
#include "tests/server/harness.h"

namespace cd::test {
namespace {

using server::Player;

// An entry that gives only a uri and fields expects status 200 with the body {"result":500}. For
// another status the result is not looked at.
struct BadRequest {
  std::string uri;
  std::string fields;
  int status = 200;
  /// The reply's "result" when the status is 200.
  int result = 500;
};

// Repeats the field for each id, in the order given: Cards({1, 6, 0}) becomes
// "conceptId=1&conceptId=6&conceptId=0".
std::string Cards(std::initializer_list<int> ids) { return fmt::format("conceptId={}", fmt::join(ids, "&conceptId=")); }

TEST_F(ServerTest, BadRequestsChangeNothing) {
  // Cards 1 to 5 are free copies of one concept; 6 is locked, 7 in a party, 8 fully awakened, 9 of another rarity.
  Grant([&](Player& player) {
    for (int copy = 0; copy < 8; ++copy) player.AddCard(ConceptOfRarity(1));
    player.AddCard(ConceptOfRarity(2));
    player.FindCard(6)->locked = true;
    player.parties[4].cards[2] = 7;
    player.FindCard(8)->awakenings = rules::kTopConceptLevel - 1;
    // The balances fall just short: 99 souls against a level-up for 100, and 2 + 2 gems against
    // the 5 that draw 3 costs, so adding both kinds together does not help either.
    player.soul = 99;
    player.free_gem = 2;
    player.charge_gem = 2;
    player.stamina = 2;
    // With quest 2 under way, a result for quest 3 is refused for its id, while results for quest
    // 2 get as far as the checks on their numbers.
    player.started_quest = 2;
  });
  // The player above holds nine cards, so card 20 exists only in this second account. Requests
  // that name it reach for another player's card.
  const int other = server_.RegisterPlayer(NumberedSecret(1));
  server_.store().Update(other, [](Player& player) {
    for (int copy = 0; copy < 20; ++copy) player.AddCard(1);
  });

  // Several entries lie one step past a limit: quest 116 when the last is 115, or party 0 and
  // party 6 on either side of the valid ones. A party needs exactly six numbers, so five are
  // refused and so is a trailing comma.
  const std::vector<BadRequest> requests = {
      {"drop_tables", "", 404},
      {"quest_start", "", 400},
      {"quest_start", "id=-1", 400},
      {"quest_start", "id=1x", 400},
      {"quest_start", "id=99999999999999999999", 400},
      {"quest_start", "id=1%20OR%201", 400},
      {"quest_start", "id=116", 404},
      {"quest_start", "id=1", 200, 508},
      {"get_quest_list", "groupid=21", 404},
      {"quest_results", "id=3&concept_num=0&soul=0"},
      {"quest_results", "id=2&concept_num=7&soul=0", 400},
      {"quest_results", "id=2&concept_num=0&soul=101", 400},
      {"revive", "", 200, 506},
      {"recovery_stamina", "", 200, 506},
      {"extend_storage", "", 200, 506},
      {"gacha", "gachaId=2", 404},
      {"gacha", "gachaId=1", 200, 508},
      {"gacha", "gachaId=3", 200, 506},
      {"gacha", "gachaId=4", 200, 506},
      {"get_gift", "sqno=77"},
      {"use_item", "itemId=99&count=1&conceptId=104"},
      {"use_item", "itemId=99&count=1&conceptId=0"},
      {"character_levelup", "characterId=1&soul=100", 409},
      {"character_levelup", "characterId=2&soul=10", 409},
      {"character_levelup", "characterId=1&soul=-10", 400},
      {"set_party", "partyId=0&party=1,0,0,0,0,0", 400},
      {"set_party", "partyId=6&party=1,0,0,0,0,0", 400},
      {"set_party", "partyId=1&party=1,0,0,0,0", 400},
      {"set_party", "partyId=1&party=1,0,0,0,0,0,", 400},
      {"set_party", "partyId=1&party=2,0,0,0,0,0"},
      {"set_party", "partyId=1&party=1,1,1,0,0,0"},
      {"set_party", "partyId=1&party=1,20,0,0,0,0"},
      {"concept_lock", "id=20&lock=1", 404},
      {"concept_lock", "id=1&lock=2", 400},
      {"concept_awake", "destinationId=1&materialId=1"},
      {"concept_awake", "destinationId=1&materialId=6"},
      {"concept_awake", "destinationId=1&materialId=7"},
      {"concept_awake", "destinationId=1&materialId=9"},
      {"concept_awake", "destinationId=8&materialId=1"},
      {"concept_sale", Cards({0})},
      {"concept_sale", Cards({1, 6, 0})},
      {"concept_sale", Cards({1, 7, 0})},
      {"concept_sale", Cards({1, 20, 0})},
      {"concept_trade", Cards({1, 2, 3, 4})},
      {"concept_trade", Cards({1, 2, 3, 4, 4})},
      {"concept_trade", Cards({1, 2, 3, 4, 9})},
      {"concept_trade", Cards({1, 2, 3, 4, 5}), 200, 507},
      {"req_transfer", "facebookid="},
      {"req_transfer", "facebookid=0"},
      {"req_transfer", "facebookid=%27%20OR%20%271%27%3D%271"},
      {"set_facebookid", "facebookid=" + std::string(5000, '7'), 413},
  };
  // Reads both accounts afresh at each call. The link's hash is added by hand, so a changed link
  // shows whether or not Encode covers it.
  const auto stored = [&] {
    const Player player = *server_.store().Find(player_.viewer_id);
    return Encode(player) + player.facebook_hash + Encode(*server_.store().Find(other));
  };
  const std::string before = stored();
  for (const auto& [uri, fields, status, result] : requests) {
    SCOPED_TRACE(uri + " " + fields.substr(0, 80));
    const HttpReply reply = player_.Send(uri, fields);
    EXPECT_EQ(reply.status, status);
    if (status == 200) EXPECT_EQ(reply.body, fmt::format(R"({{"result":{}}})", result));
    // All entries share one set-up, so the first change ends the test; after it, later answers
    // would no longer depend on the cards and balances granted above.
    ASSERT_EQ(stored(), before);
  }
  EXPECT_EQ(HttpPost(player_.port, "").status, 400);
  EXPECT_EQ(HttpPost(player_.port, "uri=get_user").status, 400);
  EXPECT_EQ(HttpPost(player_.port, "uri=get_user&viewerId=5").status, 401);
}

TEST(FormText, IsReadAsTheGameEncodesIt) {
  using Fields = server::Form::Fields;
  // Order and repeated names must survive, since card lists are sent as one field repeated. A
  // field without "=" or without a name is dropped, an empty value is kept, and only the first "="
  // splits, so "d=1=2" reads as "1=2". Broken escapes stay as they were typed.
  const std::vector<std::pair<std::string, Fields>> cases = {
      {"", {}},
      {"uri=get_user&viewerId=7", {{"uri", "get_user"}, {"viewerId", "7"}}},
      {"conceptId=4&conceptId=4&conceptId=0", {{"conceptId", "4"}, {"conceptId", "4"}, {"conceptId", "0"}}},
      {"id=a%26b%3D%E3%81%82+c", {{"id", "a&b=あ c"}}},
      {"a=&=b&c&d=1=2", {{"a", ""}, {"c", ""}, {"d", "1=2"}}},
      {"bad=%zz%4&end=%", {{"bad", "%zz%4"}, {"end", "%"}}},
  };
  for (const auto& [text, fields] : cases) EXPECT_EQ(server::ParseFields(text), fields) << text;
}

TEST(FormText, ThatIsNotUtf8IsRefused) {
  EXPECT_EQ(server::ParseFields("name=%F0%9F%98%80%E3%81%82%C3%A9"), (server::Form::Fields{{"name", "😀あé"}}));
  // Covers stray bytes, an overlong form, a sequence cut short, a surrogate and a code point past
  // U+10FFFF. "=\xff" has no name and would otherwise be dropped, so the check has to cover
  // dropped fields too.
  for (const std::string text : {
           "name=%FF",
           "%FF=name",
           "=\xff",
           "name=%C0%80",
           "name=%E3%81",
           "name=%ED%A0%80",
           "name=%F4%90%80%80",
       }) {
    EXPECT_THROW(server::ParseFields(text), server::Refusal) << text;
  }
}

TEST_F(ServerTest, ABodyOfUnknownSizeIsNotRead) {
  httplib::Client client("127.0.0.1", player_.port);
  // Neither header lets the server know the body's full size beforehand: chunks announce no total,
  // and gzip data can grow when unpacked. Hence 411, even though the body here is empty.
  for (const httplib::Headers& headers :
       {httplib::Headers{{"Transfer-Encoding", "chunked"}}, httplib::Headers{{"Content-Encoding", "gzip"}}}) {
    const httplib::Result reply = client.Post("/", headers, "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 411);
  }
}

TEST_F(ServerTest, HostsBundlesAndNothingElse) {
  // The length is given because the bytes contain a zero, at which a plain C string would end
  // after "PK".
  const std::string bytes("PK\0\1", 4);
  content::WriteFile(folder_.path() / "host/Android/pickup_vm", bytes);
  EXPECT_EQ(HttpGet(player_.port, "/Android/pickup_vm?t=20260115120000").body, bytes);
  // The climbing paths lead from host/Android up to players.db in the folder above, once written
  // plainly and once percent-encoded. The doubled slash tries to pass the rest off as an absolute
  // path.
  for (const char* path : {"/Android/absent", "/Android/", "/Android/../../players.db", "/players.db",
                           "/Android/%2e%2e%2f%2e%2e%2fplayers.db", "/Android//etc/passwd"}) {
    EXPECT_EQ(HttpGet(player_.port, path).status, 404) << path;
  }
}

TEST_F(ServerTest, ReportsItsSettingsAndKeepsItsPortAndFolderToItself) {
  server_.SetMaintenance(true);
  EXPECT_EQ(HttpGet(player_.port, "/check/maintenance.txt").body, "1");
  server_.SetMaintenance(false);
  server_.SetLowestVersion("2.1.0");
  EXPECT_EQ(player_.Ask("get_version")["version"], "2.1.0");
  // The game could not read these, and would take every answer for a lost one.
  for (const std::string version : {"2.1", "2.1.0.1", "2.x.0", "2..1", " 2.1.0", "-2.1.0", "2.1.-0", ""}) {
    EXPECT_THROW(server_.SetLowestVersion(version), std::runtime_error) << version;
  }
  // A version that was refused leaves the one set before it in force.
  EXPECT_EQ(player_.Ask("get_version")["version"], "2.1.0");

  // The first attempt reuses the running server's folder. The second has a folder of its own, so
  // only the port can stop it.
  EXPECT_THROW(server::Server{Options()}, std::runtime_error);
  const TempFolder elsewhere;
  server::ServerOptions same_port = Options();
  same_port.data_dir = elsewhere.path();
  same_port.port = server_.port();
  EXPECT_THROW(server::Server{same_port}, std::runtime_error);
}

TEST_F(ServerTest, TurnsEveryoneAwayDuringMaintenanceAndOldGamesAlways) {
  Grant([](Player& player) {
    player.gifts = {{1, {content::PresentKind::FreeGems, 5}}};
    player.free_gem = 10;
  });
  const auto stored = [&] { return Encode(*server_.store().Find(player_.viewer_id)); };
  const std::string before = stored();
  // Sends the right viewer and secret each time, so that only maintenance or the game's version
  // can be the reason for a refusal.
  const auto send = [&](const std::string& fields, const std::string& game) {
    return HttpPost(player_.port, fmt::format("viewerId={}&{}", player_.viewer_id, fields), game, kDeviceSecret).status;
  };
  const std::vector<std::string> operations = {"uri=get_user",         "uri=init_user&udid=&name=&os=Android",
                                               "uri=get_gift&sqno=1",  "uri=quest_start&id=1",
                                               "uri=recovery_stamina", "uri=gacha&gachaId=1"};
  server_.SetMaintenance(true);
  for (const std::string& fields : operations) EXPECT_EQ(send(fields, "ConceptDungeon/1.0.0"), 503) << fields;
  EXPECT_EQ(send("uri=get_version", ""), 503);
  server_.SetMaintenance(false);

  // The parts compare as numbers: 9 is less than 10, so 1.9.9 is too old, although as text it
  // would sort after 1.10.0.
  server_.SetLowestVersion("1.10.0");
  for (const std::string& fields : operations) EXPECT_EQ(send(fields, "ConceptDungeon/1.9.9 (Linux)"), 403) << fields;
  // One comparison covers both loops, the one under maintenance and the one with the old game.
  EXPECT_EQ(stored(), before);
  // The game learns that it is too old from this one.
  EXPECT_EQ(send("uri=get_version", "ConceptDungeon/1.9.9"), 200);
  EXPECT_EQ(send("uri=get_user", "ConceptDungeon/1.10.0"), 200);
  EXPECT_EQ(send("uri=get_user", "ConceptDungeon/2.0.0"), 200);
  EXPECT_EQ(send("uri=get_user", "ConceptDungeon/1.10.0-rc1"), 200) << "nothing after the patch counts";
  EXPECT_EQ(send("uri=get_user", "ConceptDungeon/1.+10.0"), 403) << "a version that cannot be read is too old";
}

}  // namespace
}  // namespace cd::test
