/*
 * Builds requests from a fresh model and compares their URLs, form fields and headers with
 * literals, without sending them. A request takes its contents from the save and the device as
 * they are when it is built, so the tests change `data.save()` or `device` first. Some tests
 * follow state from one request to the next: the device's secret, which is kept in the save, and
 * the keys that RequestKeys holds until a request is answered.
 */
#include <gmock/gmock.h>

#include "data/request_keys.h"
#include "engine/core/text.h"
#include "tests/data/model_fixture.h"

namespace cd::test {
namespace {

struct RequestsTest : testing::Test, FreshModel {
  const Requests& requests = data.requests;
};

// Writes the form as "name=value" pairs in stored order, so that comparing the text also catches
// swapped or repeated fields. `value()` throws for a request without a form, such as the
// maintenance GET.
std::string Fields(const HttpRequest& request) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : request.form.value()) fields.push_back(name + "=" + value);
  return Join(fields, " ");
}

TEST_F(RequestsTest, EveryOperationPostsItsFieldsInOrder) {
  // The array below builds its requests as it is initialised, so the viewer id has to be in the
  // save by then.
  data.save().Save(save_viewer_id, "77");
  const std::vector cards = {12, 7};
  // The texts leave out the leading "uri=", which the loop adds. A sale ends its list with
  // conceptId=0, even when it has no cards, while a trade sends just the cards. The gift ticket
  // goes out as use_item with a conceptId. A soul of 5000000000 does not fit in 32 bits, so it has
  // to stay wider all the way into the text.
  const std::pair<HttpRequest, std::string> cases[] = {
      {requests.init_user("abc", ""), "init_user udid=abc name= os=Android"},
      {requests.get_user(), "get_user viewerId=77"},
      {requests.get_information(), "get_information"},
      {requests.set_facebookid("5"), "set_facebookid viewerId=77 facebookid=5"},
      {requests.req_transfer("5"), "req_transfer facebookid=5 os=Android"},
      {requests.get_version(), "get_version"},
      {requests.get_login_bonus(), "get_login_bonus viewerId=77"},
      {requests.get_present(), "get_present viewerId=77"},
      {requests.quest_start(3), "quest_start viewerId=77 id=3"},
      {requests.quest_results(3, 0, 2, 5'000'000'000),
       "quest_results viewerId=77 id=3 item_num=0 concept_num=2 soul=5000000000"},
      {requests.get_quest_list(4), "get_quest_list groupid=4"},
      {requests.get_dungeon_group_list(), "get_dungeon_group_list"},
      {requests.clear_dungeon_list(), "clear_dungeon_list viewerId=77"},
      {requests.get_gift_list(), "get_gift_list viewerId=77"},
      {requests.get_gift(8), "get_gift viewerId=77 sqno=8"},
      {requests.get_item_list(), "get_item_list viewerId=77"},
      {requests.use_item(2, 3), "use_item viewerId=77 itemId=2 count=3"},
      {requests.use_gift_ticket(99, 1, 105), "use_item viewerId=77 itemId=99 count=1 conceptId=105"},
      {requests.get_character_list(), "get_character_list viewerId=77"},
      {requests.character_levelup(1, 2, 3, 4), "character_levelup viewerId=77 characterId=1 soul=2 g_soul=3 b_soul=4"},
      {requests.get_concept_list(), "get_concept_list viewerId=77"},
      {requests.concept_lock(9, 1), "concept_lock viewerId=77 id=9 lock=1"},
      {requests.concept_awake(9, 8), "concept_awake viewerId=77 destinationId=9 materialId=8"},
      {requests.concept_sale(cards), "concept_sale viewerId=77 conceptId=12 conceptId=7 conceptId=0"},
      {requests.concept_sale({}), "concept_sale viewerId=77 conceptId=0"},
      {requests.concept_trade(cards), "concept_trade viewerId=77 conceptId=12 conceptId=7"},
      {requests.get_gacha_list(), "get_gacha_list"},
      {requests.gacha(4), "gacha viewerId=77 gachaId=4"},
      {requests.gacha_turn(4), "gacha_turn viewerId=77 gachaId=4"},
      {requests.set_party(2, "1,9,0,0,0,0"), "set_party viewerId=77 party=1,9,0,0,0,0 partyId=2"},
      {requests.get_party(), "get_party viewerId=77"},
      {requests.recovery_stamina(), "recovery_stamina viewerId=77"},
      {requests.extend_storage(), "extend_storage viewerId=77"},
      {requests.revive(), "revive viewerId=77"},
  };
  for (const auto& [request, fields] : cases) {
    EXPECT_EQ(request.url, platform.settings.game_server);
    EXPECT_EQ(Fields(request), "uri=" + fields);
    EXPECT_EQ(request.user_agent, "ConceptDungeon/" + device.version);
  }
}

TEST_F(RequestsTest, AnOutsideValueCannotAddFieldsOrBreakTheRequest) {
  // Pasted into JSON text, this value would end its string and start a second viewerId. The form
  // has to hold it unchanged as one value.
  const std::string hostile = R"(1","viewerId":"2\)";
  EXPECT_EQ(requests.req_transfer(hostile).form,
            (Form{{"uri", "req_transfer"}, {"facebookid", hostile}, {"os", "Android"}}));
  // The byte 0xff never occurs in valid UTF-8, yet the form still has its four fields: uri, udid,
  // name and os.
  EXPECT_EQ(requests.init_user("\xff\n", "").form->size(), 4U);
}

TEST_F(RequestsTest, EveryRequestCarriesTheDevicesSecretInAHeader) {
  // Reads the save anew at each call, so it follows a replaced secret, while `kept` and
  // `taken_over` hold copies of earlier ones.
  const auto secret = [&] { return data.save().Load<std::string>(save_device_secret).value_or(""); };
  const auto carried = [](const std::string& kept) { return Form{{"Authorization", "Bearer " + kept}}; };
  // Asking for the version does not create a secret; it carries one once the save has it, as the
  // check after get_user() shows.
  EXPECT_TRUE(requests.get_version().headers.empty());

  // A save from before devices had secrets gets one with its first request for the player.
  data.save().Save(save_viewer_id, "77");
  const HttpRequest first = requests.get_user();
  const std::string kept = secret();
  EXPECT_THAT(kept, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(first.headers, carried(kept));
  EXPECT_EQ(requests.get_version().headers, carried(kept));
  EXPECT_EQ(requests.gacha(1).headers, carried(kept));

  // An account taken over gets a secret of its own; a registration asked again keeps the one that it went with, to
  // be answered with the account that it opened.
  const HttpRequest transfer = requests.req_transfer("5");
  // Building the transfer request has already replaced the secret in the save, before any answer.
  const std::string taken_over = secret();
  EXPECT_NE(taken_over, kept);
  EXPECT_EQ(transfer.headers, carried(taken_over));
  EXPECT_EQ(requests.init_user("", "").headers, carried(taken_over));
  EXPECT_EQ(requests.get_user().headers, carried(taken_over));
  EXPECT_EQ(first.form, requests.get_user().form);

  // A new account on a device without a secret gets one of its own.
  data.save().Delete(save_device_secret);
  const HttpRequest registration = requests.init_user("", "");
  EXPECT_THAT(secret(), testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(secret(), taken_over);
  EXPECT_EQ(registration.headers, carried(secret()));
}

TEST_F(RequestsTest, TheMaintenanceFlagIsAStampedGet) {
  const HttpRequest request = requests.maintenance_check();
  EXPECT_EQ(request.url, platform.settings.resource_host + "/check/maintenance.txt?t=20240302090503");
  EXPECT_FALSE(request.form);
}

TEST_F(RequestsTest, VersionsAreComparedAsNumbersAndOnlyAsFarAsNeeded) {
  // The columns are the server's version, the app's and whether the app is accepted. 1.9.9 against
  // 1.10.0 passes because 9 is less than 10 as a number, though not as text. A fourth part is
  // ignored, and "2" against 1.0.0 is settled by the first part, so the parts it lacks are not
  // missed.
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"1.2.3", "1.2.3", true},  {"1.2.4", "1.2.3", false},    {"1.3.0", "1.2.9", false}, {"1.2.3", "2.0.0", true},
      {"1.9.9", "1.10.0", true}, {"1.2.3.9", "1.2.3.7", true}, {"2", "1.0.0", false},     {"1.2.3", "1.2.3-rc1", true}};
  for (const auto& [server, app, accepted] : cases) {
    device.version = app;
    EXPECT_EQ(requests.VersionEqual(server), accepted) << server << " " << app;
  }
  device.version = "1.0.0";
  // With the app at 1.0.0, "1.0" ties on both of its parts and would need a third to decide, so it
  // throws instead of passing.
  for (const char* server : {"", "1.0", "1.x.0", " 1.+0.0"}) {
    EXPECT_THROW(requests.VersionEqual(server), ReplyError) << server;
  }
}

TEST_F(RequestsTest, ARequestThatPaysKeepsItsKeyUntilItIsAnswered) {
  RequestKeys keys;
  // Gives the key that the request went with, empty for none, and whether it left the holdings unsure.
  const auto send = [&keys](HttpRequest request, bool answered) {
    // `request` is a copy, so a key that turns up again in a later call comes from `keys` and not
    // from the request.
    keys.Attach(request);
    const bool unsure = keys.Settle(request, answered);
    const auto key = std::ranges::find(request.headers, std::string("Idempotency-Key"), &Form::value_type::first);
    return std::pair(key == request.headers.end() ? "" : key->second, unsure);
  };
  const auto [lost, unsure] = send(requests.gacha(3), false);
  EXPECT_THAT(lost, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_TRUE(unsure);
  // The same draw after a lost answer goes out under the same key. This answer retires the key, so
  // the next equal draw gets a new one.
  EXPECT_EQ(send(requests.gacha(3), true), std::pair(lost, false)) << "tried again";
  EXPECT_NE(send(requests.gacha(3), true).first, lost) << "drawn again once the draw was answered";

  const std::string other = send(requests.gacha(6), false).first;
  EXPECT_EQ(send(requests.gacha(6), false).first, other);
  // One unanswered request is remembered at a time: this draw of 3 pushes out the key held for 6,
  // so the next draw of 6 starts with a new key although it was never answered.
  EXPECT_NE(send(requests.gacha(3), false).first, lost);
  EXPECT_NE(send(requests.gacha(6), true).first, other) << "given up for another request";

  // Reading the player gets no key, and a lost answer to it leaves nothing unsure.
  EXPECT_EQ(send(requests.get_user(), false), std::pair(std::string(), false));
  const std::vector cards = {12, 7};
  for (const HttpRequest& paid :
       {requests.recovery_stamina(), requests.extend_storage(), requests.quest_start(1),
        requests.quest_results(1, 0, 2, 40), requests.revive(), requests.get_login_bonus(), requests.get_present(),
        requests.get_gift(8), requests.use_gift_ticket(99, 1, 105), requests.character_levelup(1, 2, 0, 0),
        requests.concept_awake(9, 8), requests.concept_sale(cards), requests.concept_trade(cards)}) {
    EXPECT_NE(send(paid, true).first, "") << Fields(paid);
  }
}

// The first byte of this digest is 0x0c; printed without padding to two digits, it would shorten
// the text to 31 characters.
TEST(Md5, KeepsLeadingZeros) { EXPECT_EQ(GetMd5("a"), "0cc175b9c0f1b6a831c399e269772661"); }

}  // namespace
}  // namespace cd::test
