#include "data/rule_tables.h"
#include "dungeon/play/vitals.h"
#include "tests/dungeon/play_fixture.h"

namespace cd::dungeon {
namespace {

class QuestSetup : public PlayTest {};

TEST_F(QuestSetup, RulesAreAnnouncedAndApplied) {
  quest.SetParty({.concepts = {{14}, {66}, {66}}});
  Play({"@."}, {.gimmicks = {GimmickId::MaxAwakening, GimmickId::SoulCap200, GimmickId::SlowSpawn}});
  EXPECT_TRUE(quest.Logged("最大覚醒"));
  EXPECT_EQ(player().concepts[0].mp, concept_mp(14, 4));
  EXPECT_EQ(player().concepts[3].id, 0);
  EXPECT_EQ(game().rules.enemy_pop_turn, 4);
  ASSERT_EQ(player().status.size(), 1u);
  EXPECT_EQ(player().status.front().status_count, 5);

  GetSoul(game(), 999);
  EXPECT_EQ(player().soul, 200);
  GetSoul(game(), -999);
  EXPECT_EQ(player().soul, 0);
}

TEST_F(QuestSetup, AnEventIsPlayedByItsResidentWhomThePlayerNeedNotOwn) {
  quest.Play(104);
  EXPECT_TRUE(SkillCheck(game(), Chara::Myarudo, 40));
  EXPECT_EQ(BaseMaxHp(game()), chara_hp(3, 40, true));
  const std::int64_t attack = player().attack_point;

  quest.Reopen();
  quest.CloseTip();
  EXPECT_EQ(player().party_chara, 3);
  EXPECT_EQ(player().attack_point, attack);
  // Resumed, the resident is not the party's leader and counts as a visitor.
  EXPECT_EQ(BaseMaxHp(game()), chara_hp(3, 40, false));
}

// The resident plays at the event's level, which the player's own copy of it need not have reached.
TEST_F(QuestSetup, AnEventsResidentThatThePlayerOwnsBuildsItsHpOnTheEventsLevel) {
  quest.SetParty({.chara = 3, .lv = 5});
  quest.Play(104);
  ASSERT_NE(quest.data().FindCharacter(3)->hp, chara_hp(3, 40, true));
  EXPECT_EQ(BaseMaxHp(game()), chara_hp(3, 40, true));
}

// The event's level is one of the rules that the game shares with the server, which states it in the news.
TEST_F(QuestSetup, AnEventsResidentPlaysAtTheSharedRulesLevel) {
  quest.data().rules.events.resident_level = 45;
  quest.Play(104);
  EXPECT_EQ(player().player_lv, 45);
  EXPECT_EQ(BaseMaxHp(game()), chara_hp(3, 45, true));
}

// What a buff of the maximum HP builds on is the record that the server keeps of the player's own character.
TEST_F(QuestSetup, AnOwnedCharacterBuildsItsHpOnItsRecord) {
  quest.SetParty({.chara = 3, .lv = 5});
  Play({"@."});
  const CharacterRef owned = quest.data().FindCharacter(3);
  owned->hp = chara_hp(3, 5, true) + 7;
  EXPECT_EQ(BaseMaxHp(game()), owned->hp);
}

TEST_F(QuestSetup, AVisitorPlaysAtTheLeadersLevelWithFirstSkillsOnly) {
  const auto visit = std::ranges::find(quest.data().charastory_data, 2, &StoryItem::chara_id2);
  quest.data().chara_story_id = visit->sid;
  quest.data().use_friend_chara = true;
  quest.SetParty({.lv = 50});
  Play({"@."});
  EXPECT_TRUE(SkillCheck(game(), Chara::Volmo, 1));
  EXPECT_FALSE(SkillCheck(game(), Chara::Volmo, 10));
  EXPECT_EQ(player().player_hp_max, chara_hp(2, 50, true));
  // What a buff of the maximum HP builds on, and what its end goes back to, leaves the skills out.
  ASSERT_NE(chara_hp(2, 50, false), chara_hp(2, 50, true));
  EXPECT_EQ(BaseMaxHp(game()), chara_hp(2, 50, false));
}

}  // namespace
}  // namespace cd::dungeon
