/*
 * Uses the concepts that are not passive, and then the items, on small drawn floors, and checks
 * that the turn comes back in order each time. Begin lays out a floor with a known state, Swipe
 * uses a card the way a finger would, and ExpectTheTurnBack waits for the result and compares the
 * floor with its pieces. The last test follows fixed delays to catch pictures in the middle of an
 * effect, so its waits depend on the length of the animations.
 */
#include <gtest/gtest.h>

#include "dungeon/combat/concepts/concept_rule.h"
#include "dungeon/combat/player_status.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/vitals.h"
#include "tests/support/quest_driver.h"

namespace cd::test {
namespace {

using namespace dungeon;

constexpr Vec2 kSwipe{0, 120};

// The player at @ faces up, straight at monster a, with others further off and one c right behind,
// so both near and wide effects find targets.
DrawnFloor AmongMonsters() {
  return {.rows = {"#######", "#..b..#", "#.C.c.#", "#.da..#", "#B.@..#", "#..c..#", "#######", "#..H..#", "#######"},
          .monsters = {{'a', 1}, {'b', 7}, {'c', 14}, {'d', 6}}};
}

// The cell ahead is a wall and there are no monsters, so effects must also end well with nothing
// to hit.
DrawnFloor FacingAWall() { return {.rows = {"#####", "#.@.#", "#...#", "#####"}}; }

/// Starts the floor facing up, with souls for any concept and the poison that one of them needs.
void Begin(QuestDriver& quest, const DrawnFloor& floor, int level = 20) {
  quest.Play({floor}, {.level = level});
  // The floor's direction and the player's image are set together so that they agree.
  quest.floor().now_direction = DirectionCode::Up;
  quest.floor().pi->SetDirection(DirectionCode::Up);
  GetSoul(quest.game(), 100);
  PlayerBadStatus(quest.game(), BadStatusId::Poison);
}

void Swipe(QuestDriver& quest, const char* card) {
  const Vec2 from = quest.PointOf(card);
  quest.Drag(from, from + kSwipe);
}

void ExpectTheTurnBack(QuestDriver& quest) {
  // Must run right after the swipe: blocked input shows that the action was really taken, before
  // the wait for its end.
  EXPECT_FALSE(quest.game().turn.input_ok);
  quest.WaitForTurn();
  EXPECT_EQ(quest.data().animating, 0);
  EXPECT_EQ(quest.engine().time().scale, 1.0f);
  EXPECT_EQ(CellAt(quest.floor().key->position()), quest.floor().pos());
  // The link must hold both ways: a listed enemy is alive, and its cell names that same enemy.
  for (const Enemy* enemy : quest.floor().enemies) EXPECT_TRUE(!enemy->dead && enemy->now_masu->enemy == enemy);
}

TEST(CombatJourney, EveryConcept) {
  // Costs at level 1 and at the top level. Concepts not listed must cost nothing. The dearest
  // takes 100, exactly what Begin gives.
  const std::map<int, std::pair<int, int>> soul_costs = {
      {30, {20, 10}}, {34, {10, 8}}, {35, {20, 16}}, {36, {100, 80}}, {37, {50, 40}}};
  QuestDriver quest;
  for (int id = 1; id <= kConceptCount; ++id) {
    if (concept_type(id) == ConceptKind::Passive) continue;
    for (const int lv : {1, rules::kTopConceptLevel}) {
      SCOPED_TRACE(fmt::format("concept {} at level {}", id, lv));
      const auto [first_cost, last_cost] = soul_costs.contains(id) ? soul_costs.at(id) : std::pair(0, 0);
      quest.SetParty({.lv = 30, .concepts = {{id, lv}}});
      for (const DrawnFloor& floor : {AmongMonsters(), FacingAWall()}) {
        Begin(quest, floor);
        Swipe(quest, "Concept0");
        // The party is set once for both floors, so this also expects a new floor to start with
        // full uses.
        EXPECT_EQ(quest.game().player.concepts[0].mp, concept_mp(id, lv) - 1);
        EXPECT_EQ(quest.game().player.soul, 100 - (lv == 1 ? first_cost : last_cost));
        ExpectTheTurnBack(quest);
      }
    }
  }
}

TEST(CombatJourney, EveryItem) {
  QuestDriver quest;
  quest.SetParty({.lv = 30});
  for (int id = 1; id <= std::to_underlying(ItemId::PoisonThrow); ++id) {
    for (const DrawnFloor& floor : {AmongMonsters(), FacingAWall()}) {
      Begin(quest, floor);
      // Two are given and the second is used, so exactly one has to remain.
      GetBelongings(quest.game(), ItemId{id}, 2);
      quest.Tap("アイテム");
      Swipe(quest, "Item1");
      ExpectTheTurnBack(quest);
      EXPECT_EQ(quest.game().player.belongings.size(), 1U);
    }
  }
}

TEST(CombatJourney, Pictures) {
  QuestDriver quest;
  quest.SetParty({.lv = 10, .concepts = {{111}, {3}, {106, 4}, {56}, {44}}});
  Begin(quest, AmongMonsters(), 12);
  const Vec2 card = quest.PointOf("Concept1");
  quest.engine().input().Press(card);
  quest.Wait(0.5f);
  EXPECT_EQ(quest.game().scene.previews->child_count(), 3);
  quest.Shot("preview");
  quest.engine().input().Release(card);
  quest.Step(2);
  EXPECT_EQ(quest.game().scene.previews->child_count(), 0);

  Swipe(quest, "Concept0");
  quest.Wait(0.35f);
  quest.Shot("cut-in");
  quest.Wait(1.0f);
  quest.Shot("area-attack");
  quest.WaitForTurn();

  // The cell to the right is drawn empty, while the one above holds a monster, so there is room
  // for an ally.
  quest.floor().now_direction = DirectionCode::Right;
  Swipe(quest, "Concept2");
  quest.Wait(1.3f);
  quest.Shot("summons");
  EXPECT_TRUE(quest.floor().front()->obj_contain_type(SpecialObjectType::Ally));

  // A wound and the heal that comes right after it, one over the other.
  quest.WaitForTurn();
  // The numbers are changes to the health and not new totals. The short gap keeps both on screen
  // at once.
  SetHp(quest.game(), -30);
  quest.Wait(0.1f);
  SetHp(quest.game(), 20);
  quest.Step(1);
  quest.Shot("wound-and-heal");
}

}  // namespace
}  // namespace cd::test
