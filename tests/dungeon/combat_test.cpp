// Blows in the real scene. Every draw is fixed, and the numbers are worked by hand.
#include "dungeon/combat/attack_value.h"
#include "dungeon/combat/items.h"
#include "dungeon/combat/player_hits.h"
#include "dungeon/combat/player_status.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/play/vitals.h"
#include "tests/dungeon/combat_fixture.h"

namespace cd::test {
namespace {

using enum StatusId;

// The player stands at (2, 3) and faces up, with 'a' in front, 'c' and 'd' behind it in line, and
// 'b' beyond a wall. Damage includes the fixture's factor of five: 75 for concept 2 is 15 before
// it.
TEST_F(Combat, EachAttackHitsItsShapeForItsDamage) {
  struct Case {
    int id;
    std::string victims;
    std::int64_t damage;
  };
  const std::string round = "aefgh";
  const std::string room = "acdefgh";
  const std::vector<Case> cases = {
      {2, "a", 75},    {3, "aef", 70},   {9, round, 150},  {10, round, 38},  {11, "a", 150},   {14, "c", 110},
      {17, "ef", 100}, {19, "a", 60},    {24, "a", 260},   {27, "a", 25},    {29, "a", 150},   {32, "ach", 70},
      {34, "a", 165},  {36, "h", 750},   {46, "a", 115},   {47, room, 6000}, {56, "acd", 100}, {58, "a", 120},
      {88, "a", 150},  {89, "c", 200},   {90, "", 0},      {91, "a", 125},   {92, round, 430}, {94, "ag", 260},
      {96, room, 125}, {102, room, 125}, {103, room, 150}, {104, room, 250}, {109, "a", 200},  {111, room, 450},
  };
  for (const auto& [id, victims, damage] : cases) {
    // A new floor for each concept gives the monsters their full HP again. The largest blow,
    // 6,000, stays below kTough, so none dies and each loss can be read in full.
    Begin({"..d..", "..c..", ".eaf.", ".g@..", "..h..", "#####", "..b.."});
    player().soul = 100;
    Use(id);
    for (const auto& [letter, enemy] : monsters) {
      // Monsters outside the shape are checked too, and must have lost nothing.
      EXPECT_EQ(Lost(letter), victims.contains(letter) ? damage : 0) << "concept " << id << " on " << letter;
    }
  }
}

TEST_F(Combat, RandomBlowsAroundThePlayerDrawTheirSquareByDirectionCode) {
  // Every draw takes the last of the eight, down to the right, whichever way the player faces.
  Begin({"...", ".@.", "..a"});
  // Facing left points away from 'a', so a blow that followed the player's direction would miss
  // it.
  quest.floor().now_direction = DirectionCode::Left;
  Use(71, 1);
  EXPECT_EQ(Lost('a'), 15 * 40 * 5);
}

// Each use of SoulStrike takes 10 souls: of 15, the first leaves 5, too few for SoulStrikePlus.
// The critical hit then adds half of 232, and its single use is spent.
TEST_F(Combat, TheNormalAttackStacksItsBuffsInOrder) {
  Begin({"eaf", ".@."});
  player().soul = 15;
  player().status = {{NormalUp50, 0, 2}, {SoulStrike, 0, 2}, {SoulStrikePlus, 0, 2}, {NormalCrit50, 0, 1}};
  // 77, 116, 232, no souls left for the second strike, and then the critical hit.
  EXPECT_EQ(get_player_attack(game()), 348);
  EXPECT_EQ(player().soul, 5);
  EXPECT_FALSE(player().Has(NormalCrit50));

  // TripleAction has to be put back, since the list is replaced as a whole. The index below relies
  // on this order: entry 2 is NormalUp20, which makes 92 out of 77.
  player().status = {{TripleAction}, {NormalWide, 0, 3}, {NormalUp20, 0, 3}, {ExtraHitMid, 9}};
  Swing();
  EXPECT_EQ(Lost('a'), 92 + 58);
  EXPECT_EQ(Lost('e'), 92);
  EXPECT_EQ(Lost('f'), 92);
  EXPECT_EQ(player().status[2].status_count, 2) << "one attack spends one use";
}

// Before any defence the hit already shrinks by three tenths: 101 becomes 71, and the 10 of the
// second hit becomes 7. The barrier then halves it and Guard5 takes a little more.
TEST_F(Combat, DefencesCutAHitAndSpendTheirUses) {
  Begin({"a", "@"});
  monsters['a']->lv = 47;
  player().status = {{Barrier50, 0, 1}, {Guard5, 3}};
  EXPECT_EQ(HitFor({.damage = 101}), 33) << "71, 35, 33";
  EXPECT_FALSE(player().Has(Barrier50));

  player().status = {{Evade60, 0, 1}, {BadGuard, 0, 1}};
  const EnemyHit poison{.damage = 10, .special2 = {{EnemyAfterHit::Inflict, 1.0f, BadStatusId::Poison}}};
  // An evaded hit does not touch BadGuard. Had it spent the single use, the next hit would have
  // poisoned the player.
  EXPECT_EQ(HitFor(poison), 0);
  EXPECT_EQ(HitFor(poison), 7);
  EXPECT_TRUE(player().bad_status.empty());
  HitFor(poison);
  EXPECT_TRUE(player().Has(BadStatusId::Poison));
}

// The player starts at x 2 and the monster at 0: Pull ends beside the monster, Knockback one
// square back, KnockbackFar on the last square, and Swap on the monster's own. The higher speed
// must not shift any of these.
TEST_F(Combat, ForcedMovesEndWhereTheyShould) {
  const std::vector<std::pair<EnemyAfterHit, int>> cases = {{EnemyAfterHit::Pull, 1},
                                                            {EnemyAfterHit::Knockback, 3},
                                                            {EnemyAfterHit::KnockbackFar, 6},
                                                            {EnemyAfterHit::Swap, 0}};
  for (const float scale : {1.0f, 5.0f}) {
    for (const auto& [code, x] : cases) {
      Begin({"a.@...."});
      quest.engine().time().scale = scale;
      HitFor({.damage = 1, .special2 = {{code}}});
      EXPECT_EQ(quest.floor().pos().x, x);
      EXPECT_EQ(quest.data().animating, 0);
    }
  }
}

TEST_F(Combat, ACounterThatTheCorridorForbidsStillHandsBack) {
  Begin({"..a", "#@#"});
  quest.floor().in_route = true;
  player().status = {{Counter, 5}};
  // These lines set up by hand the middle of an enemy phase: input closed and a turn owed by the
  // monster. The attack has to clear that debt even though the counter, diagonal out of a
  // corridor, cannot strike.
  game().turn.input_ok = false;
  quest.data().eturn = monsters['a']->owes_turn = true;
  // No frame passes between the start and the checks, so the routine must log the counter and hand
  // back the turn at once.
  game().Start(EnemyAttack(game(), *monsters['a'], {.damage = 1}, false));
  EXPECT_TRUE(quest.Logged("反撃！"));
  EXPECT_FALSE(monsters['a']->owes_turn);
  EXPECT_EQ(Lost('a'), 0);
}

TEST_F(Combat, DyingInOnesOwnAttackSpendsOneRevivalAndNoEnemyPhase) {
  Begin({"abc", ".@."}, {{'a', 14}, {'b', 14}, {'c', 14}});
  for (const auto& [letter, enemy] : monsters) enemy->hp = 1;
  player().player_hp = 1;
  // Replacing the list also drops TripleAction, so an enemy phase would normally follow the
  // attack; a turn count of 0 shows that none did.
  player().status = {{Revive100, 0, 2}};
  Use(111);
  // The extra time lets a second death or a late enemy phase show itself before the checks.
  quest.Wait(3.0f);
  EXPECT_EQ(player().status.at(0).status_count, 1);
  EXPECT_EQ(quest.floor().turn_count, 0);
  // One of the three fell before the player's death broke off the attack.
  EXPECT_EQ(quest.floor().enemies.size(), 2U);
}

TEST_F(Combat, AMonsterKnockedOntoAMineDiesOnce) {
  Begin({".", "a", "@"});
  monsters['a']->hp = 1;
  CreateSpObj(game(), Prefab::Mine1, *quest.floor().At({0, 0}));
  Use(27);
  // One kill brings 9 souls; a monster counted for both the blow and the mine would bring 18.
  EXPECT_EQ(player().soul, 9);
  EXPECT_TRUE(quest.floor().enemies.empty());
}

// The leap would land in front of its target, but that square is a wall. The blow still kills;
// only the landing fails, and the check reads where the model stands.
TEST_F(Combat, ALeapThatCannotLandPutsThePlayerBack) {
  Begin({"a", "#", "@"});
  monsters['a']->hp = 1;
  Use(89);
  EXPECT_TRUE(monsters['a']->dead);
  EXPECT_EQ(CellAt(quest.floor().key->position()), drawn.Find('@'));
}

TEST_F(Combat, ComingHomeOntoAnItemIsOneTurn) {
  Begin({"@.."});
  // Without TripleAction each action ends a turn: the step to the right is the first and the
  // concept the second. Picking up the item on arrival must not add a third.
  player().status.clear();
  quest.TapSquare({1, 0});
  quest.WaitForTurn();
  // Placed only once the player has left the square, so that the item is met on the way back.
  CreateSpObj(game(), Prefab::HealItem, *quest.floor().At({0, 0}));
  Use(65);
  quest.Wait(2.0f);
  EXPECT_EQ(player().belongings.size(), 1U);
  EXPECT_EQ(quest.floor().turn_count, 2);
}

TEST_F(Combat, MaximumHpDoesNotStackAndGoesWithItsBuff) {
  Begin({"@"});
  Use(78);
  Use(78);
  // 533 and a fifth more is 639.6, cut to 639; a second helping would go well beyond that.
  EXPECT_EQ(player().player_hp_max, 639);
  RemoveStatus(game());
  EXPECT_EQ(player().player_hp_max, 533);
}

TEST_F(Combat, ARefusedConceptCostsNothing) {
  Begin({"@"});
  player().soul = 79;
  for (const int id : {36, 79}) {
    Use(id);
    EXPECT_EQ(player().concepts[0].mp, 5);
  }
  // With the buff, concept 36 takes 50 of the 79 souls; without it, the price was out of reach.
  player().status.push_back({SoulCostDown, 6});
  Use(36);
  EXPECT_EQ(player().soul, 29);
}

TEST_F(Combat, TheCutInShowsTheUsesLeftAlsoWithoutItsPicture) {
  Begin({"@"});
  // If the bundle were loaded, the case without a picture would not be tested.
  ASSERT_FALSE(quest.services().assets.IsBundleLoaded("concept1"));
  player().concepts[0] = {1, 1, 5, 5};
  Concept(game(), 0);
  // Two frames only: the cut-in has to be looked at while it is still on the screen. Playing the
  // concept has already taken one of its five uses.
  quest.Step(2);
  const Node* cut_in = game().battle_ui.cut_in->FindDescendant("CutIn");
  ASSERT_TRUE(cut_in);
  std::vector<std::string> texts;
  cut_in->ForEach<Text>([&texts](const Text& text) { texts.push_back(text.text()); });
  EXPECT_EQ(texts, std::vector<std::string>{"4"});
}

TEST_F(Combat, ThrownItemsGrowWithEachPassive) {
  Begin({"a", ".", "@"});
  // Both passives count, though neither is played and they share an id. Without a working passive
  // the throw deals 25, as the next test shows; the two together make it 39.
  player().concepts = {{{45, 1}, {45, 2}}};
  GetBelongings(game(), ItemId::Throw, 1);
  UseItem(game(), 0);
  quest.WaitForTurn();
  EXPECT_EQ(Lost('a'), 39 * 5);
  EXPECT_TRUE(player().belongings.empty());
}

TEST_F(Combat, ALevelOutsideOneToFourChangesNothing) {
  Begin({"a", ".", "@"});
  player().concepts = {{{45, 5}}};
  GetBelongings(game(), ItemId::Throw, 1);
  UseItem(game(), 0);
  quest.WaitForTurn();
  EXPECT_EQ(Lost('a'), 25 * 5);
  // Use replaces slot 0, so the passive is gone by now. Level 0 still costs one of the five uses.
  Use(34, 0);
  EXPECT_EQ(player().concepts[0].mp, 4);
  // The loss is a running total, so the same number as before means no further damage.
  EXPECT_EQ(Lost('a'), 25 * 5);
}

}  // namespace
}  // namespace cd::test
