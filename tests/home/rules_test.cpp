/*
 * Checks the rules behind the home screens without starting a game: the wheel's turn, the gem
 * questions, the offer and unlocking of quest groups and quests, floor draws, rule texts and
 * gifts. Inputs are literal records, JSON or small tables, and OfferedGroups is handed the time,
 * so its results do not hang on the clock. Ids reduces a list of records to its ids, which lets
 * one comparison check both choice and order.
 */
#include <set>

#include <gtest/gtest.h>

#include "data/texts.h"
#include "home/bonus/wheel.h"
#include "home/gifts/gift_item.h"
#include "home/menu/gem_services.h"
#include "home/quest/quest_rules.h"

namespace cd::home {
namespace {

template <typename Record>
std::vector<int> Ids(const std::vector<Record>& records) {
  std::vector<int> ids;
  for (const Record& record : records) ids.push_back(record.id);
  return ids;
}

TEST(Wheel, AlwaysTurnsForwardOntoThePrize) {
  // From 100 a turn of 175 ends at 275, and from 300 one of 140 ends at 440, which is 80;
  // kFinalCreep covers what is left to the sector.
  EXPECT_EQ(GuidedTurn(100, SectorAngle(30)), 175);
  EXPECT_EQ(GuidedTurn(300, SectorAngle(5)), 140);
  EXPECT_EQ(SectorAngle(7), SectorAngle(2));
  for (const int gems : {2, 3, 5, 10, 15, 30}) {
    for (float angle = 0; angle < 360; ++angle) {
      const float move = GuidedTurn(angle, SectorAngle(gems));
      ASSERT_GE(move, 0) << gems << " from " << angle;
      ASSERT_EQ(std::fmod(angle + move + kFinalCreep, 360.0f), SectorAngle(gems)) << gems << " from " << angle;
    }
  }
}

TEST(GemServices, AskInTheWordsOfTheUsualPricesOrOfOthers) {
  const rules::Rules usual;
  EXPECT_EQ(RefillQuestion(usual.prices, "\n"), "スカルジェム10個を使用して\nスタミナ最大値分を回復しますか？");
  EXPECT_EQ(ExtensionQuestion(usual, ""), "スカルジェム10個を使用して概念所持数上限を5枠増やしますか？");
  const rules::Rules other{.prices = {.refill_gems = 3, .extension_gems = 25}, .storage = {.per_extension = 8}};
  EXPECT_EQ(RefillQuestion(other.prices, ""), "スカルジェム3個を使用してスタミナ最大値分を回復しますか？");
  EXPECT_EQ(ExtensionQuestion(other, "\n"), "スカルジェム25個を使用して\n概念所持数上限を8枠増やしますか？");
}

TEST(QuestGroups, AreFilteredByKindAndSorted) {
  const auto entry = [](int id, int events) {
    return fmt::format(
        R"({{"id":{},"events":{},"grouptitle":"t","type":"a,","form":"2020-01-01","end":"2117-01-01"}},)", id, events);
  };
  // The entries end in a comma, so an empty object closes the array; it must not become a group.
  // Group 21 has events 0 and still is in neither list.
  const JsonTree reply = *JsonTree::Parse("[" + entry(2, 0) + entry(101, 1) + entry(21, 0) + entry(1, 0) + "{}]");
  EXPECT_EQ(Ids(ReadGroups(rules::QuestOpening{}, reply, false)), (std::vector{1, 2}));
  EXPECT_EQ(Ids(ReadGroups(rules::QuestOpening{}, reply, true)), std::vector{101});
  EXPECT_THROW(ReadGroups(rules::QuestOpening{}, *JsonTree::Parse(R"({"result":500})"), false), ReplyError);
}

TEST(QuestGroups, UnlockInTurnAndShowOnlyWhileOpen) {
  const DateTime now = MakeDateTime(2026, 6, 1);
  std::vector<DungeonGroupItem> groups;
  for (const int id : {1, 2, 3}) groups.push_back({.id = id, .from_time = now, .end_time = MakeDateTime(2117, 1, 1)});
  // Group 3 stays barred although 15 is cleared, because group 2 before it is not. The call also
  // writes cleared into the groups it is given, as the next two lines read.
  EXPECT_EQ(Ids(OfferedGroups(rules::QuestOpening{}, groups, std::vector{5, 15}, now)), (std::vector{2, 1}));
  EXPECT_TRUE(groups[0].cleared);
  EXPECT_FALSE(groups[1].cleared);

  // An end equal to now already counts as closed.
  groups[1].end_time = now;
  EXPECT_EQ(Ids(OfferedGroups(rules::QuestOpening{}, groups, std::vector{5, 10}, now)), (std::vector{3, 1}));
  EXPECT_EQ(Ids(OfferedGroups(rules::QuestOpening{}, groups, std::vector{5}, now)), std::vector{1})
      << "a closed group still bars the next";
  EXPECT_EQ(EndText(groups[0].end_time), "");
  EXPECT_EQ(EndText(MakeDateTime(2026, 8, 31, 23, 59)), "8/31 23:59:00まで");
}

TEST(Quests, UnlockByTheOneBefore) {
  const std::vector<DungeonField> quests{{.id = 1}, {.id = 2}, {.id = 3}};
  EXPECT_EQ(Ids(OfferedQuests(rules::QuestOpening{}, quests, 0, std::vector{1})), (std::vector{2, 1}));
  // Quest 3 follows from the cleared 2, while 2 is missing because 1 is not cleared. At 1000,
  // unlike 999, the chain does not apply.
  EXPECT_EQ(Ids(OfferedQuests(rules::QuestOpening{}, quests, 999, std::vector{2})), (std::vector{3, 1}));
  EXPECT_EQ(Ids(OfferedQuests(rules::QuestOpening{}, quests, 1000, {})), (std::vector{3, 2, 1}));
}

TEST(Quests, PlayOneOfTheirAlternativeFloors) {
  // 100 is not a floor but starts the alternatives, of which one is played: 1,2,100,7,8 gives
  // 1,2,7 or 1,2,8, three floors either way.
  const struct {
    const char* floor_info;
    int count;
    std::set<std::string> outcomes;
  } cases[] = {{"1,2,100,7,8", 3, {"1,2,7", "1,2,8"}}, {"1,1005", 2, {"1,1005"}}, {"1,2,100", 2, {"1,2"}}};
  Random random(1);
  for (const auto& [floor_info, count, outcomes] : cases) {
    std::set<std::string> drawn;
    for (int draw = 0; draw < 30; ++draw) drawn.insert(DrawLastFloor(floor_info, random));
    EXPECT_EQ(drawn, outcomes);
    EXPECT_EQ(FloorCount(floor_info), count) << floor_info;
  }
}

TEST(Quests, ListOnlyRulesThatHaveAName) {
  // The blank and the unnamed numbers add no text, and lines leaves out the level line.
  const QuestRules rules = RulesOf({.gimmick = "21,3,,99", .enemy_rank = 7});
  EXPECT_EQ(rules.text, " 推奨 LV.7\n・" + quest_gimmick_name(GimmickId::IceFloor) + "\n");
  EXPECT_EQ(rules.lines, 1);
}

TEST(Gifts, AreTitledByTheirKind) {
  const MasterTables tables{.chara_data = {{"1", "ゲスト"}}, .concept_data = {{"1", "3", "突き"}}};
  const std::pair<const char*, const char*> cases[] = {
      {R"("soul":1,"charge_gem":"300")", "スカルジェム　300個"},
      {R"("soul":5000000000)", "5000000000ソウル"},
      {R"("g_soul":"2")", "ゴールドソウル　2個"},
      {R"("itemId":"99")", "セレクトチケット 1個"},
      {R"("itemId":99,"count":3)", "セレクトチケット 3個"},
      {R"("itemId":5)", ""},
      {R"("conceptId":1)", "突き"},
      {R"("conceptId":2)", ""},
      {R"("characterId":1)", "ゲスト"},
      {R"("characterId":0)", ""},
  };
  for (const auto& [keys, title] : cases)
    EXPECT_EQ(ReadGifts(*JsonTree::Parse(fmt::format(R"([{{"sqno":1,"txt":"",{}}}])", keys)), tables)[0].title, title);
}

TEST(Gifts, ComeNewestFirstOrNotAtAll) {
  const auto read = [](const char* json) { return ReadGifts(*JsonTree::Parse(json), {}); };
  // The two numbers lie 4,000,000,000 apart, more than a 32-bit int holds, so sorting by their
  // difference would go wrong.
  EXPECT_EQ(read(R"([{"sqno":-2000000000,"txt":""},{"sqno":2000000000,"txt":""}])")[0].sqno, 2000000000);
  for (const char* json : {R"([{"sqno":1}])", R"([{"sqno":1,"txt":"","soul":"many"}])", R"({"result":500})"})
    EXPECT_THROW(read(json), ReplyError) << json;
}

}  // namespace
}  // namespace cd::home
