#include "data/replies.h"

#include <gmock/gmock.h>

#include "data/player_replies.h"
#include "tests/data/model_fixture.h"

namespace cd::test {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;

constexpr char kQuestReply[] = R"({"id": 1, "groupid": 2, "title": "t", "stamina": 3, "gimmick": "3,14,", "floor": 20,
  "room": 4, "size": 5, "size_max": 6, "floorinfo": "0,7", "enemy": 8, "enemykind": "1,53,", "enemyrank": 9,
  "trap": "0,1,102", "clearsoul_magnification": 150, "clear_exp": 10})";
constexpr char kGachaReply[] = R"({"id": 1, "title": "standard", "point": 0, "price": 5, "emissions": 1,
  "start_date": "2024-01-01 00:00:00", "end_date": "2025-01-01 00:00:00"})";

struct RepliesTest : testing::Test, FreshModel {};

Json With(const char* reply, const char* key, Json value) {
  Json json = Json::parse(reply);
  json[key] = std::move(value);
  return json;
}

TEST_F(RepliesTest, FillTheAccount) {
  // Two minutes after the server's last point, by the same clock.
  clock.Advance(std::chrono::duration<double>(MakeDateTime(2024, 3, 2, 12, 2) - clock.LocalNow()).count());
  SettingGetUser(data, Tree(Json::parse(kUserReply)));
  EXPECT_EQ(std::tie(data.soul, data.rank, data.rank_experience), std::tuple(5'000'000'000, 2, 120));
  EXPECT_EQ(std::tie(data.g_soul, data.b_soul, data.free_gem, data.charge_gem), std::tuple(1, 2, 3, 4));
  EXPECT_EQ(std::tie(data.stamina, data.stamina_max, data.extension), std::tuple(12, 32, 5));
  EXPECT_EQ(data.stamina_time, MakeDateTime(2024, 3, 2, 12, 5));
}

TEST_F(RepliesTest, TheNextPointIsDueWithinAnIntervalWhateverZoneOrSeasonTheServerWroteItIn) {
  // The game's clock reads 09:05:03; the server settled the stamina as it replied, so by its own clock the last point
  // came at most five minutes before.
  const struct {
    const char* last_point;
    DateTime due;
  } cases[] = {
      {"2024-03-02 09:02:00", MakeDateTime(2024, 3, 2, 9, 7)},      // the game's own zone
      {"2024-03-02 09:00:03", MakeDateTime(2024, 3, 2, 9, 5, 3)},   // due now
      {"2024-03-02 08:59:50", MakeDateTime(2024, 3, 2, 9, 4, 50)},  // came due while the reply travelled
      {"2024-03-02 08:02:00", MakeDateTime(2024, 3, 2, 9, 7)},      // the clocks went on an hour since
      {"2024-03-02 10:02:00", MakeDateTime(2024, 3, 2, 9, 7)},      // the clocks went back an hour since
      {"2024-03-02 18:02:00", MakeDateTime(2024, 3, 2, 9, 7)},      // a server nine hours ahead
      {"2024-03-01 23:32:00", MakeDateTime(2024, 3, 2, 9, 7)},      // nine and a half hours behind
      {"2024-03-02 14:47:00", MakeDateTime(2024, 3, 2, 9, 7)},      // five and three quarters ahead
      {"2024-03-02 09:05:03", MakeDateTime(2024, 3, 2, 9, 10, 3)},  // settled at the cap just now
      {"2024-03-02 08:55:03", MakeDateTime(2024, 3, 2, 9, 0, 3)},   // an interval late: the bar counts it
      {"2024-03-02 09:06:03", MakeDateTime(2024, 3, 2, 9, 11, 3)},  // a server's clock a minute ahead
      {"2024-03-02 08:59:04", MakeDateTime(2024, 3, 2, 9, 4, 4)},   // or a minute behind
      {"2024-03-02 09:09:02", MakeDateTime(2024, 3, 2, 9, 14, 2)},  // four minutes ahead at the cap
  };
  for (const auto& [last_point, due] : cases) {
    SettingGetUser(data, Tree(With(kUserReply, "usedatetime", last_point)));
    EXPECT_EQ(FormatDateTime(data.stamina_time), FormatDateTime(due)) << last_point;
  }
}

TEST_F(RepliesTest, ANewPlayersNextPointIsDueNowByTheGamesOwnClock) {
  // The bar compares the due time with this clock, so one taken from another clock or zone shows a wrong countdown.
  clock.Advance(90);
  SettingInit(data);
  EXPECT_EQ(data.stamina, 30);
  EXPECT_EQ(FormatDateTime(data.stamina_time), FormatDateTime(clock.LocalNow()));
}

TEST_F(RepliesTest, AFaultKeepsEarlierNumbersButNoPartOfAList) {
  Json user = Json::parse(kUserReply);
  user.erase("extension");
  EXPECT_THROW(SettingGetUser(data, Tree(user)), ReplyError);
  EXPECT_EQ(data.stamina_max, 32);
  EXPECT_EQ(data.stamina_time, kMinDateTime);

  data.concepts.resize(3);
  EXPECT_THROW(SettingGetConcept(data, Tree({Json::parse(kCardReply), Json::object()})), ReplyError);
  EXPECT_EQ(data.concepts.size(), 3U);
}

TEST_F(RepliesTest, CardsAndCharactersGetTheirDerivedValuesAndOutliveARefresh) {
  // An object is read by position, like a list.
  SettingGetConcept(data, Tree({{"z", Json::parse(kCardReply)}, {"a", With(kCardReply, "id", 10)}}));
  const ConceptRef card = data.concepts.at(0);
  SettingGetConcept(data, Tree(Json::object()));
  EXPECT_TRUE(data.concepts.empty());
  EXPECT_EQ(std::tie(card->id, card->locked, card->lv, card->mp, card->type),
            std::tuple(9, 1, 4, 4, ConceptKind::Support));

  const ConceptField won = ReadWonConcept(Tree(Json::parse(kCardReply)), data);
  EXPECT_EQ(std::tie(won.locked, won.lv, won.mp), std::tuple(0, 1, 7));

  SettingGetCharacter(data, Tree(Json::array({Json::parse(kCharacterReply)})));
  const CharacterField& character = *data.characters.at(0);
  EXPECT_EQ(std::tie(character.name, character.lv, character.hp), std::tuple("chara4", 10, 200));
  EXPECT_THAT(character.skill, ElementsAre(1, 1, 0, 0, 0, 0));
  EXPECT_THAT(character.special, ElementsAre(1, 0, 2));
}

TEST_F(RepliesTest, ThereAreAlwaysFiveSoundParties) {
  SettingGetParty(data, Tree({nullptr, "2,9,0,0,0,0"}));
  EXPECT_THAT(data.parties, ElementsAre(kDefaultParty, "2,9,0,0,0,0", kDefaultParty, kDefaultParty, kDefaultParty));
  SettingGetParty(data, Tree(std::vector<std::string>(7, "3,0,0,0,0,0")));
  EXPECT_EQ(data.parties.size(), 5U);
  for (const char* party : {"", "1,2", "7,0,0,0,0,0", "1,x,0,0,0,0"}) {
    EXPECT_THROW(SettingGetParty(data, Tree(Json::array({party}))), ReplyError) << party;
  }
}

TEST_F(RepliesTest, AQuestsListsLoseTheirLastCharacter) {
  EXPECT_EQ(ReadDungeon(Tree(Json::parse(kQuestReply))),
            (DungeonField{1, 2, "t", 3, "3,14", 20, 4, 5, 6, "0,7", 8, "1,53", 9, "0,1,102", 150, 10}));
  for (const char* text : {"", ",", "、"}) EXPECT_EQ(ReadDungeon(Tree(With(kQuestReply, "gimmick", text))).gimmick, "");
}

TEST_F(RepliesTest, AnUnusableValueIsAFailedRead) {
  const struct {
    const char* reply;
    std::function<void(const JsonTree&)> read;
    std::vector<std::pair<const char*, Json>> faults;
  } readers[] = {
      {kUserReply,
       [&](const JsonTree& json) { SettingGetUser(data, json); },
       {{"rank", 0},
        {"rank", 3},
        {"soul", "1"},
        {"soul", 1e19},
        {"soul", 1ULL << 63},
        {"stamina", 1.5},
        {"free_gem", 1LL << 31},
        {"extension", nullptr},
        {"usedatetime", "noon"}}},
      {kCardReply,
       ReadOwnedConcept,
       {{"conceptId", 0}, {"conceptId", 112}, {"strengthenCount", -1}, {"strengthenCount", 4}, {"rare", 6}}},
      {kCharacterReply,
       [&](const JsonTree& json) { ReadCharacter(json, data); },
       {{"characterId", 0}, {"characterId", 7}, {"experience", -1}, {"special", ""}, {"special", "1,,2"}}},
      {kQuestReply, ReadDungeon, {{"trap", "0,../1"}, {"enemykind", "54,"}, {"title", 1}}},
      {kGachaReply, ReadGacha, {{"title", "a/b"}, {"title", "a\\b"}, {"title", ".."}}},
  };
  for (const auto& [reply, read, faults] : readers) {
    EXPECT_TRUE(TryRead(JsonTree::Parse(reply), read)) << reply;
    EXPECT_FALSE(TryRead(JsonTree::Parse("[1]"), read)) << reply;
    for (const auto& [key, value] : faults) EXPECT_FALSE(TryRead(Tree(With(reply, key, value)), read)) << key << value;
  }
}

TEST(JsonTree, ReadsAnIntegerFromItsText) {
  const JsonTree json = Tree({{"number", 12}, {"text", "-34"}, {"word", "x"}, {"list", Json::array({1})}});
  EXPECT_EQ(get_json_int(json["number"]), 12);
  EXPECT_EQ(get_json_int(json["text"]), -34);
  EXPECT_THROW(get_json_int(json["word"]), ReplyError);
  EXPECT_THROW(get_json_int(json["list"]), ReplyError);
  EXPECT_THROW(json["number"].Items(), ReplyError);
}

/// The reply with each of its numbers inside `depth` lists.
std::string NestedNumbers(std::string_view reply, int depth) {
  std::string nested;
  bool in_number = false;
  for (const char c : reply) {
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0 || (in_number && (c == '.' || c == 'e'));
    if (digit != in_number) nested.append(depth, digit ? '[' : ']');
    nested += c;
    in_number = digit;
  }
  return nested;
}

TEST_F(RepliesTest, ADeeplyNestedReplyIsBroken) {
  const std::string deep = NestedNumbers(kUserReply, 100'000);
  EXPECT_FALSE(TryRead(JsonTree::Parse(deep), [&](const JsonTree& json) { SettingGetUser(data, json); }));
}

}  // namespace
}  // namespace cd::test
