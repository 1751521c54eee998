// What the concepts do besides damage: buffs, heals, ailments, moves and the things that they put on the floor.
#include <algorithm>

#include "dungeon/combat/player_status.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/play/vitals.h"
#include "tests/dungeon/combat_fixture.h"

namespace cd::test {
namespace {

using enum StatusId;
using Bad = BadStatusId;
using Type = SpecialObjectType;

class Concepts : public Combat {
 protected:
  auto Count(Type type) { return std::ranges::count(quest.floor().sp_objs, type, &SpecialObject::type); }
  // Looks up where the letter was drawn, not where its monster or object is now.
  Masu& Square(char letter) { return *quest.floor().At(drawn.Find(letter)); }
};

TEST_F(Concepts, BuffsComeWithTheTurnsAndUsesOfTheirLevel) {
  using Held = std::tuple<StatusId, int, int>;
  struct Case {
    int id;
    int lv;
    std::vector<Held> buffs;  ///< A turn later.
  };
  const std::vector<Case> cases = {
      {1, 2, {{Barrier40, 0, 1}}},
      {21, 4, {{Evade70, 0, 1}}},
      {31, 1, {{FloorGuard, 20, 0}}},
      {37, 3, {{Barrier70, 0, 3}}},
      {63, 3, {{Counter, 7, 0}}},
      {63, 4, {{CounterPlus, 7, 0}}},
      {73, 4, {{ExtraHitMid, 10, 0}}},
      {74, 3, {{NormalPoison, 0, 15}}},
      {75, 4, {{NormalCrit50, 0, 15}, {NormalUp20, 0, 15}}},
      {86, 2, {{SoulStrike, 0, 12}}},
      {93, 3, {{Revive75, 0, 1}}},
      {97, 4, {{NormalDrain, 0, 15}, {CritHeal, 0, 15}}},
      {101, 1, {{AllMap, 0, 0}}},
      {104, 3, {}},
      {104, 4, {{NormalCrit50, 0, 10}}},
      {107, 4, {{NormalUp50, 0, 13}, {NormalWide, 0, 13}}},
  };
  // One floor serves all the cases, since there is no monster and only the status list has to be
  // emptied between them.
  Begin({"@"});
  for (const auto& [id, lv, buffs] : cases) {
    // This drops TripleAction as well, so the turn ends after each use and the turns left are read
    // one turn on.
    player().status.clear();
    player().soul = 100;
    Use(id, lv);
    std::vector<Held> held;
    for (const Buff& buff : player().status) held.emplace_back(buff.id, buff.status_turn, buff.status_count);
    // The whole list is compared, so an extra buff or another order fails too. Concept 104 gives
    // nothing at level 3, and 63 changes Counter for CounterPlus at level 4.
    EXPECT_EQ(held, buffs) << "concept " << id << " at level " << lv;
  }
}

// An amount of 12 gives 110.8, so 111 for concept 4 at level 1. Concept 80 at level 4 fits an
// amount of 45, which is 415, and 21 of regeneration: 436. The 532 of concept 44 is the whole way
// from 1 HP to the maximum of 533.
TEST_F(Concepts, HealsGrowWithThePlayersLevel) {
  // 9.232 times the amount at level 50. Regeneration adds 11 or 21 in the same turn.
  const std::vector<std::tuple<int, int, int>> cases = {{4, 1, 111},  {4, 4, 138},  {20, 3, 0},   {20, 4, 74},
                                                        {22, 4, 131}, {35, 4, 332}, {44, 1, 532}, {65, 2, 0},
                                                        {65, 3, 277}, {76, 4, 277}, {80, 1, 21},  {80, 4, 436}};
  Begin({"@"});
  for (const auto& [id, lv, healed] : cases) {
    player().status.clear();
    player().soul = 100;
    // Starting at 1 leaves the most room, so that the maximum does not cut the smaller heals
    // short.
    player().player_hp = 1;
    Use(id, lv);
    EXPECT_EQ(player().player_hp - 1, healed) << "concept " << id << " at level " << lv;
  }
}

TEST_F(Concepts, ACureTakesOnlyItsOwnAilmentAndItsMark) {
  Begin({"@"});
  for (const Bad bad : {Bad::Injury, Bad::Poison, Bad::Sleep}) PlayerBadStatus(game(), bad);
  // The marks follow the order in which the ailments were given, so 1 is Poison and 2 is Sleep.
  // The handles are copied before the cure changes the list, and turn false once their node is
  // gone.
  const Handle<Node> poison = player().bad_effects.at(1);
  const Handle<Node> sleep = player().bad_effects.at(2);
  Use(16);
  EXPECT_EQ(player().bad_status, (std::vector{Bad::Injury, Bad::Sleep}));
  EXPECT_TRUE(!poison && sleep);
  Use(76);
  EXPECT_TRUE(player().bad_status.empty() && !sleep);
}

// With fixed draws a chance passes exactly when it is above one half, so the pairs at neighbouring
// levels show where it crosses: concept 5 between levels 1 and 2, concept 96 between 3 and 4.
TEST_F(Concepts, AilmentsFollowTheChanceOfTheirLevel) {
  const std::vector<std::tuple<int, int, std::vector<Bad>>> cases = {
      {5, 1, {}},
      {5, 2, {Bad::Poison}},
      {6, 4, {Bad::Dizzy}},
      {7, 4, {Bad::Paralysis}},
      {8, 4, {Bad::Confusion}},
      {27, 1, {Bad::Faint}},
      {28, 1, {Bad::Sleep}},
      {96, 3, {}},
      {96, 4, {Bad::Fear}},
      {98, 1, {Bad::Pinned}},
      {100, 1, {Bad::Poison, Bad::Sleep}},
      {103, 1, {Bad::Lethargy}},
      {108, 1, {Bad::DeadlyPoison}},
      {111, 1, {Bad::Burn}},
  };
  for (const auto& [id, lv, ailments] : cases) {
    // A new monster for each case, without the ailments of the one before. The player's
    // TripleAction keeps it from taking a turn before the check.
    Begin({"a", "@"});
    Use(id, lv);
    EXPECT_EQ(monsters['a']->bad_status, ailments) << "concept " << id << " at level " << lv;
  }
}

// Rows count from the top, so a smaller y is further ahead. Concept 88 carries the player past the
// monster, from 2 to 0, but leaves him at 2 when a wall is behind it, with the same damage.
// Concept 91 swaps the two, and 89 lands at 2 while the monster is pushed from 1 to 0.
TEST_F(Concepts, MovesEndOnTheRightSquareAtBothSpeeds) {
  struct Case {
    int id;
    std::vector<std::string> rows;
    int player_y;
    int monster_y;
    std::int64_t damage;
  };
  const std::vector<Case> cases = {
      {18, {"a", ".", ".", ".", "@"}, 2, 0, 0},
      {18, {"a", "@"}, 1, 0, 0},
      {51, {"a", ".", ".", ".", "@"}, 1, 0, 0},
      {99, {"a", ".", ".", ".", "@"}, 1, 0, 180},  // Four squares from the start.
      {99, {"a", "@"}, 1, 0, 0},
      {88, {".", "a", "@"}, 0, 1, 150},
      {88, {"#", "a", "@"}, 2, 1, 150},
      {91, {"a", ".", "@"}, 0, 2, 125},
      {89, {".", "a", ".", ".", "@"}, 2, 0, 100},
  };
  // At five times the speed a frame covers more of a move, which must still end on its square
  // without overshooting.
  for (const float scale : {1.0f, 5.0f}) {
    for (const auto& [id, rows, player_y, monster_y, damage] : cases) {
      SCOPED_TRACE(fmt::format("concept {} on {} rows at speed {}", id, rows.size(), scale));
      Begin(rows);
      quest.engine().time().scale = scale;
      Use(id);
      EXPECT_EQ(quest.floor().pos().y, player_y);
      // The floor's record of the player and the place of his model are kept apart, so both are
      // compared.
      EXPECT_EQ(CellAt(quest.floor().key->position()), quest.floor().pos());
      EXPECT_EQ(monsters['a']->pos().y, monster_y);
      EXPECT_EQ(Lost('a'), damage);
    }
  }
}

TEST_F(Concepts, ALeapOnAnObjectThatSurvivesLeavesTheNextActionFree) {
  Begin({"B", ".", "@"});
  SpecialObject& block = *Square('B').obj_contain_hp();
  // Enough HP to outlast the 200 of the leap; a block that broke would not test the way back.
  block.hp = block.max_hp = kTough;
  Use(89);
  EXPECT_EQ(block.hp, kTough - 200);
  EXPECT_EQ(CellAt(quest.floor().key->position()), drawn.Find('@'));
  // Concept 53 gives the block its HP back, which shows that the player could act again after the
  // leap.
  Use(53);
  EXPECT_EQ(block.hp, kTough);
}

TEST_F(Concepts, DyingAtTheEndOfADashFreesTheRevivedPlayer) {
  Begin({"a", "^", "@"});
  player().player_hp = 1;
  // Revive100 is the only status, so without TripleAction a finished action would end the turn.
  // The dash ends on '^' with 1 HP, and the death there stops both its blow and the enemy phase.
  player().status = {{Revive100, 0, 1}};
  Use(99);
  EXPECT_EQ(Lost('a'), 0);
  EXPECT_EQ(quest.floor().turn_count, 0);
  // The revived player acts again, and this time the turn is counted.
  Use(46);
  EXPECT_EQ(quest.floor().turn_count, 1);
}

TEST_F(Concepts, ARoomAttackSparesTheCloneThatItCauses) {
  Begin({"a..", "B@B"}, {{'a', 35}});
  // One above half: the 125 of the attack takes it from 5,001 to 4,876, across the mark at which
  // the clone appears in the middle of the attack.
  monsters['a']->hp = kTough / 2 + 1;
  for (SpecialObject* block : quest.floor().sp_objs) block->hp = 1;
  Use(96);
  ASSERT_EQ(quest.floor().enemies.size(), 2U);
  // Counts the log lines that report damage dealt. A clone caught by the same attack would add a
  // second one.
  EXPECT_EQ(std::ranges::count_if(game().log.message_logs,
                                  [](const std::string& line) { return line.contains("のダメージを与えた"); }),
            1);
  EXPECT_EQ(Count(Type::Block), 0);
}

// Concept 3 strikes the three squares ahead, so the followers are hit by the same attack that
// fells their boss. At 9 souls a kill, 27 means that none was counted twice.
TEST_F(Concepts, ABossAndItsFollowersDieOnceInOneAttack) {
  Begin({"abc", ".@."}, {{'a', 30}});
  monsters['a']->hp = monsters['b']->hp = monsters['c']->hp = 1;
  Use(3);
  EXPECT_EQ(player().soul, 3 * 9);
  EXPECT_TRUE(game().progress.victory_boss && quest.floor().enemies.empty());
}

TEST_F(Concepts, WitheringLeavesACorpseAndNoWarningButSparesABoss) {
  Begin({"a", "@", "b"}, {{'b', 30}});
  monsters['a']->omen_masu = DamageOmenArea(game(), std::array{&Square('@')}, Prefab::AttackOmen);
  // Copied out first, because the monster that holds the list is about to be replaced by its
  // corpse.
  const Handle<Node> warning = monsters['a']->omen_masu.at(0);
  Use(25);
  EXPECT_EQ(Square('a').enemy->enemy_id, kCorpseKind);
  // Withering pays like a kill, with 9 souls.
  EXPECT_EQ(player().soul, 9);
  EXPECT_FALSE(warning);

  quest.floor().now_direction = DirectionCode::Down;
  Use(25);
  // The boss must be the very same record as before. The two enemies left are that boss and the
  // corpse of 'a'.
  EXPECT_EQ(Square('b').enemy, monsters['b']);
  EXPECT_EQ(quest.floor().enemies.size(), 2U);
}

TEST_F(Concepts, AFollowUpKillsAWarpedBossOnItsNewSquare) {
  Begin({"a..", "@..", "..b"}, {{'a', 42}, {'b', 30}});
  // The swing of 77 cannot take 100 HP by itself, so the monster is still alive when it warps, and
  // the extra hit has to find it on its new square.
  monsters['a']->hp = 100;
  monsters['a']->max_hp = 500;
  player().status.push_back({ExtraHitMid, 9});
  Swing();
  EXPECT_NE(monsters['a']->pos(), drawn.Find('a'));
  // The square it died on must be free again, not just the one where it was drawn.
  EXPECT_TRUE(monsters['a']->dead && !monsters['a']->now_masu->enemy);
  EXPECT_EQ(player().soul, 9);
}

TEST_F(Concepts, SummonsStandInFrontInTheVariantOfTheirLevel) {
  const std::vector<std::tuple<int, int, Type, int>> cases = {
      {13, 3, Type::Mine, 1},  {13, 4, Type::Mine, 2},  {52, 4, Type::Decoy, 1}, {60, 2, Type::Decoy, 4},
      {61, 4, Type::Decoy, 8}, {95, 1, Type::Decoy, 9}, {106, 1, Type::Ally, 2}, {106, 3, Type::Ally, 4}};
  for (const auto& [id, lv, type, variant] : cases) {
    // The floor is drawn anew because a summons needs the square in front to be free.
    Begin({".", "@"});
    Use(id, lv);
    const SpecialObject* object = quest.floor().front()->obj_contain_type(type);
    EXPECT_TRUE(object && object->sp_id == variant) << "concept " << id << " at level " << lv;
  }
}

TEST_F(Concepts, ASummonsNeedsAFreeSquareAndThereIsOneAlly) {
  Begin({">.", "@a"});
  // The square ahead is '>', so nothing appears, but the use is spent all the same.
  Use(52);
  EXPECT_EQ(Count(Type::Decoy), 0);
  EXPECT_EQ(player().concepts[0].mp, 4);

  quest.floor().now_direction = DirectionCode::Right;
  monsters['a']->hp = 1;
  // Killing 'a' with concept 109 leaves an ally on its square.
  Use(109);
  quest.floor().now_direction = DirectionCode::UpRight;
  // The square up and to the right is free, so only the ally already there can stop this second
  // one.
  Use(106);
  EXPECT_EQ(Count(Type::Ally), 1);
  EXPECT_TRUE(Square('a').obj_contain_type(Type::Ally));
}

TEST_F(Concepts, ItemsAppearOnlyWhereThereIsRoom) {
  Begin({"C>", "@."});
  // The chest, '>' and the player take up three of the four squares, which leaves one for the
  // item. Concept 33 then finds no free square and trades the chest ahead for an item.
  Use(77);
  EXPECT_EQ(Count(Type::Item), 1);
  Use(33);
  EXPECT_EQ(Count(Type::Item), 2);
  EXPECT_EQ(Count(Type::Chest), 0);

  Begin({"@>#HHH"});
  Use(23);
  // The count stays at three because the item is moved from beyond the wall, not made. Only the
  // player's own square has room, so just one comes.
  EXPECT_EQ(Count(Type::Item), 3);
  EXPECT_TRUE(quest.Logged("アイテムを1つ呼び寄せた！") && Square('@').obj_contain_type(Type::Item));
}

TEST_F(Concepts, TheSeventhChestHoldsSouls) {
  Begin({"C", "@"});
  game().rules.gimmickarr = {GimmickId::ChestSoul, GimmickId::ChestConcept};
  // Five are held already: the first chest brings the sixth, and the next one, with both rules in
  // force, pays souls and leaves the six as they are.
  player().treasure.assign(5, 1);
  Swing();
  CreateSpObj(game(), Prefab::Chest, Square('C'));
  Swing();
  EXPECT_EQ(player().treasure.size(), 6U);
  EXPECT_EQ(player().soul, 19);
}

TEST_F(Concepts, ACardPlaysOnlyWhenItIsLetGoLifted) {
  quest.SetParty({.lv = 50, .concepts = {{1}, {21}}});
  Begin({"@"});
  const Vec2 card = quest.PointOf("Concept0");
  // Offsets are measured from the first card's resting place, and y grows upwards. The result is
  // the uses left of both cards, which run on from one slide to the next.
  const auto slide = [&](std::vector<Vec2> path) {
    Input& input = quest.engine().input();
    input.Press(card);
    for (const Vec2 offset : path) {
      // Frames pass between the points so that each is seen as a place of its own; otherwise a
      // lift that is taken back would look like no lift at all.
      quest.Step(2);
      input.Move(card + offset);
    }
    quest.Step(2);
    input.Release(card + path.back());
    quest.Step(2);
    quest.WaitForTurn();
    return std::pair(player().concepts[0].mp, player().concepts[1].mp);
  };
  const Vec2 next = quest.PointOf("Concept1") - card;
  // The lift has to exceed 30, and only the height at release counts: 30 plays nothing, 80 lowered
  // to 10 plays nothing, and 31 plays the card.
  EXPECT_EQ(slide({{0, 30}}), std::pair(15, 15));
  EXPECT_EQ(slide({{0, 80}, {0, 10}}), std::pair(15, 15));
  EXPECT_EQ(slide({{0, 31}}), std::pair(14, 15));
  EXPECT_EQ(slide({next, next + Vec2(0, 80)}), std::pair(14, 14)) << "a slide across the cards plays the last";
  // A card that was played or let go returns to where it lay.
  EXPECT_EQ(quest.PointOf("Concept0"), card);
}

}  // namespace
}  // namespace cd::test
