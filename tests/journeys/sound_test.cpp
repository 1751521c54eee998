#include <gmock/gmock.h>

#include "dungeon/combat/damage_hit.h"
#include "shell/services.h"
#include "tests/support/quest_driver.h"

namespace cd::test {
namespace {

using namespace dungeon;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr std::int64_t kEndlessHp = 1'000'000;

struct Blow {
  const char* what;
  std::vector<std::string> rows;
  std::map<char, Prefab> objects;
  bool survives = false;
  std::vector<std::string> clips;
};

// Each blow is struck at what stands above the player, and the turn played out. The blow itself sounds its swing,
// and what it strikes answers.
TEST(SoundJourney, BlowsKillsChestsAndBlastsAreHeard) {
  const std::vector<Blow> blows = {
      {"a normal attack that lands", {"#####", "#.a.#", "#.@.#", "#####"}, {}, true, {"se/swing", "se/hit"}},
      {"a kill", {"#####", "#.a.#", "#.@.#", "#####"}, {}, false, {"se/swing", "se/hit", "se/break"}},
      {"a chest", {"#####", "#.C.#", "#.@.#", "#####"}, {}, false, {"se/swing", "se/hit", "se/chest"}},
      {"a blast",
       {"#####", "#.b.#", "#.@.#", "#####"},
       {{'b', Prefab::BombDecoy1}},
       false,
       {"se/swing", "se/hit", "se/explosion", "se/break", "effect/damaged"}},
  };
  QuestDriver quest;
  quest.SetParty({.lv = 50});
  std::vector<std::string> started;
  quest.services().sound.on_started = [&started](std::string_view clip) { started.emplace_back(clip); };
  for (const Blow& blow : blows) {
    SCOPED_TRACE(blow.what);
    quest.Play({{.rows = blow.rows, .monsters = {{'a', 1}}, .objects = blow.objects}});
    quest.floor().now_direction = DirectionCode::Up;
    if (blow.survives) quest.floor().enemies.front()->hp = quest.floor().enemies.front()->max_hp = kEndlessHp;
    // One blow breaks the bomb.
    for (SpecialObject* object : quest.floor().sp_objs) object->hp = 1;
    started.clear();
    quest.TapSquare({2, 1});
    quest.WaitForTurn();
    EXPECT_THAT(started, IsSupersetOf(blow.clips));
  }
}

// Where every "one in n" happens, every normal attack misses.
TEST(SoundJourney, AMissIsHeardAsASwingAlone) {
  struct Unlucky : Random {
    int Int(int low, int /*high*/) override { return low; }
  };
  QuestDriver quest(1, std::make_unique<Unlucky>());
  quest.SetParty({.lv = 50});
  quest.Play({{.rows = {"#####", "#.a.#", "#.@.#", "#####"}, .monsters = {{'a', 1}}}},
             {.gimmicks = {GimmickId::AttackMiss}});
  quest.floor().now_direction = DirectionCode::Up;
  std::vector<std::string> started;
  quest.services().sound.on_started = [&started](std::string_view clip) { started.emplace_back(clip); };
  quest.TapSquare({2, 1});
  quest.WaitFor("攻撃が外れた！");
  EXPECT_THAT(started, Contains("se/swing"));
  EXPECT_THAT(started, Not(Contains("se/hit")));
}

// A fatal strike sounds one hit, not that and an echo of it from the cut that shows it.
TEST(SoundJourney, AFatalStrikeIsHeardAsOneHit) {
  QuestDriver quest;
  quest.SetParty({.lv = 50});
  quest.Play({{.rows = {"#####", "#.a.#", "#.@.#", "#####"}, .monsters = {{'a', 1}}}});
  Enemy& enemy = *quest.floor().enemies.front();
  enemy.hp = enemy.max_hp - 1;
  std::vector<std::string> started;
  quest.services().sound.on_started = [&started](std::string_view clip) { started.emplace_back(clip); };
  DeathList deaths;
  quest.game().Start(DamageHit(quest.game(), enemy, deaths, {1, Effect::Hit, {{DamageModifier::Fatal}}}));
  quest.Wait(0.5f);
  ASSERT_TRUE(quest.Logged("致命の一撃"));
  EXPECT_EQ(std::ranges::count(started, "se/hit"), 1);
}

}  // namespace
}  // namespace cd::test
