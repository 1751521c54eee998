// What the player reads off the field in a fight: the numbers over those who are hit or healed, the boss's bar, and
// a minimap that makes way for what lies beneath it.

#include <gtest/gtest.h>

#include "dungeon/actors/enemy.h"
#include "dungeon/play/hp_slider.h"
#include "dungeon/play/vitals.h"
#include "engine/ui/widget.h"
#include "tests/support/quest_driver.h"

namespace cd::test {
namespace {

constexpr int kSlime = 1;
constexpr int kGreedBoss = 30;

float MapAlpha(QuestDriver& quest) { return WidgetOf(*quest.engine().root().FindDescendant("MapPanel")).alpha; }

TEST(FieldJourney, ABossFight) {
  QuestDriver quest;
  quest.SetParty({.chara = 2, .lv = 30, .concepts = {{14}, {3}, {44}, {75}, {83}}});
  // The slime stands where the minimap is.
  quest.Play({{.rows = {"#########", "#......a#", "#.......#", "#.......#", "#...A...#", "#...@...#", "#########"},
               .monsters = {{'A', kGreedBoss}, {'a', kSlime}}}});
  quest.Wait(1.0f);
  EXPECT_LT(MapAlpha(quest), 0.5f);
  quest.Shot("boss-beside");
  // Of one level, the boss's bar still stands out from the slime's.
  const auto bar = [&quest](bool boss) {
    const auto& enemies = quest.floor().enemies;
    const auto enemy =
        std::ranges::find_if(enemies, [boss](const dungeon::Enemy* each) { return each->Boss() == boss; });
    return WidgetOf((*enemy)->hps->node()).size();
  };
  EXPECT_GT(bar(true).x, bar(false).x);
  EXPECT_GT(bar(true).y, bar(false).y);

  quest.TapSquare({4, 4});
  quest.WaitFor("のダメージを与えた");
  quest.Wait(0.2f);
  quest.Shot("blow");
  quest.WaitFor("のダメージを受けた");
  quest.Wait(0.2f);
  quest.Shot("wound");
  quest.WaitForTurn();

  dungeon::SetHp(quest.game(), -100);
  dungeon::Heal(quest.game(), 40, /*lv_bonus=*/false);
  quest.Wait(0.2f);
  quest.Shot("heal");
}

TEST(FieldJourney, AMapOverNothing) {
  QuestDriver quest;
  quest.Play({{.rows = {"#########", "#.......#", "#.......#", "#...a...#", "#...@...#", "#########"},
               .monsters = {{'a', kSlime}}}});
  quest.Wait(1.0f);
  EXPECT_EQ(MapAlpha(quest), 1.0f);
}

}  // namespace
}  // namespace cd::test
