/*
 * Tests the objects that act on a floor by themselves: decoys that blow up, traps, markers that
 * bring monsters, gates and the ally. Each test draws an arena, sets the few values it depends on,
 * lets turns pass and reads HP, positions and the lists of monsters and objects. Several count
 * turns exactly, so an added or removed Pass changes what they check. One also goes to the next
 * floor and reopens the game, to see which bars and warnings are shown.
 */
#include "dungeon/actors/object_life.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/play/hp_slider.h"
#include "tests/dungeon/actors_fixture.h"

namespace cd::dungeon {
namespace {

class SpecialObjects : public ActorsTest {
 protected:
  /// 'e' is that prefab.
  void BeginWith(Prefab prefab, const std::vector<std::string>& rows, std::string in_corridor = {}) {
    // The prefab must be set before Begin, which builds the floor from the drawing.
    test::DrawnFloor arena = Arena(rows, std::move(in_corridor));
    arena.objects['e'] = prefab;
    Begin(arena);
  }
};

// The first decoy, at (2, 1), reaches the player, 'a' and the second decoy, but not 'b' at (4, 1).
// The second, at (3, 1), reaches 'b' and is two columns from the others, so they lose 30 and 'b'
// loses 7.
TEST_F(SpecialObjects, ABlastHitsAllAroundItAndSetsOffTheNext) {
  BeginWith(Prefab::SleepDecoy1, {"@e.b", "a..."});
  SpecialObject& next = CreateSpObj(game(), Prefab::PoisonDecoy1, *floor().At({3, 1}));
  // One value serves as the first decoy's attack and the second's HP, so the first blast is just
  // enough to set off the second.
  object('e').attack = next.hp = 30;
  next.attack = 7;
  Damaged(game(), object('e'), object('e').hp);
  quest.WaitForTurn();
  EXPECT_EQ(player_loss(), 30);
  EXPECT_EQ(monster().hp, kHp - 30);
  EXPECT_EQ(monster().bad_status, std::vector{BadStatusId::Sleep});
  EXPECT_EQ(monster('b').hp, kHp - 7);
  EXPECT_EQ(monster('b').bad_status, std::vector{BadStatusId::Poison});
  EXPECT_TRUE(floor().sp_objs.empty());
}

// Both traps warn after the fourth turn and go off with the fifth. The wall hides the monster from
// the player, and it keeps all its HP though a trap lies under it.
TEST_F(SpecialObjects, ATrapWarnsAndThenHurtsOnlyInSight) {
  Begin(Arena({"@#a"}));
  for (Masu* masu : {floor().now_masu, monster().now_masu}) CreateSpObj(game(), Prefab::ExplosionTrap, *masu);
  Pass(3);
  EXPECT_EQ(markers(), 0);
  Pass();
  EXPECT_EQ(markers(), 2);
  Pass();
  EXPECT_EQ(markers(), 0);
  EXPECT_EQ(player_loss(), 10 + 2 * kLevel);
  EXPECT_EQ(monster().hp, kHp);
}

// Seven turns go by without a monster while the player stands on the marker. One step aside brings
// the monster, and the marker is gone.
TEST_F(SpecialObjects, ASpawnMarkerWaitsUntilItsSquareIsFree) {
  Begin(Arena({"@."}));
  CreateSpObj(game(), Prefab::Presage, *floor().now_masu);
  Pass(7);
  EXPECT_TRUE(floor().enemies.empty());
  quest.TapSquare({2, 1});
  quest.WaitForTurn();
  EXPECT_EQ(floor().enemies.size(), 1U);
  EXPECT_TRUE(floor().sp_objs.empty());
}

// The two runs differ in 'b', a monster behind the wall. Four turns after its death the reviving
// monster returns if 'b' is there, and stays away if not. Reopening in between shows that the
// marker keeps its count.
TEST_F(SpecialObjects, ARevivalMarkerIsResumedAsOneAndNeedsAnotherMonster) {
  for (const bool company : {true, false}) {
    test::DrawnFloor arena = Arena({company ? "@.a#b" : "@.a#."});
    arena.monsters['a'] = kRevivingKind;
    Begin(arena, {EnemySpecial::RevivalDrop});
    Hurt(game(), monster(), kHp);
    Pass();
    quest.Reopen();
    quest.CloseTip();
    Pass(2);
    EXPECT_FALSE(quest.Logged("が復活した"));
    Pass();
    EXPECT_EQ(quest.Logged("が復活した"), company);
    EXPECT_EQ(std::ranges::count(floor().enemies, kRevivingKind, &Enemy::enemy_id), company ? 1 : 0);
  }
}

// A monster to the right of the gate keeps a SealGate shut, while one to the left does not.
// ClearGate also stays shut for 'C' on its right, which does not stop a SealGate.
TEST_F(SpecialObjects, AGateOpensWhenTheHigherOfItsRoomsIsCleared) {
  const struct {
    Prefab gate;
    std::string row;
    bool opens;
  } cases[] = {
      {Prefab::SealGate, "@.e.a", false},  {Prefab::SealGate, "@ae.C", true},  {Prefab::ClearGate, "@.e.C", false},
      {Prefab::ClearGate, "@.e.H", false}, {Prefab::ClearGate, "@Ce.B", true},
  };
  for (const auto& [gate, row, opens] : cases) {
    BeginWith(gate, {row}, "e");
    Pass();
    EXPECT_EQ(object('e').dead, opens) << row;
  }
}

TEST_F(SpecialObjects, TheAllyStrikesOrKeepsWithThePlayer) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    bool strikes;
    Point ends;
    std::string in_corridor;
  } cases[] = {
      {"a neighbour", {"@..ka"}, true, {4, 1}},
      {"back to the player", {"@..k.a"}, false, {3, 1}},
      {"never out of the player's reach", {"@k..a"}, false, {2, 1}},
      {"towards a monster, at the player's side", {".@..a", "k...."}, false, {2, 2}},
      {"not diagonally into a corridor", {"@k#", "..a"}, false, {2, 2}, "a"},
  };
  for (const auto& [what, rows, strikes, ends, in_corridor] : cases) {
    Begin(Arena(rows, in_corridor), {EnemySpecial::Rooted});
    Pass();
    // The monster must lose exactly the ally's attack or nothing, so a second strike in the same
    // turn would fail too.
    EXPECT_EQ(kHp - monster().hp, strikes ? object('k').attack : 0) << what;
    EXPECT_EQ(object('k').pos(), ends) << what;
  }
}

// The swap puts the ally at (2, 1), right beside the monster, but it strikes only in the turn
// after.
TEST_F(SpecialObjects, TheAllyRestsAfterASwap) {
  Begin(Arena({"a@k"}), {EnemySpecial::Rooted});
  quest.TapSquare({3, 1});
  quest.WaitForTurn();
  EXPECT_EQ(object('k').pos(), (Point{2, 1}));
  EXPECT_EQ(monster().hp, kHp);
  Pass();
  EXPECT_LT(monster().hp, kHp);
}

TEST_F(SpecialObjects, NoneOfThemGetsThroughTheShield) {
  BeginWith(Prefab::BombDecoy1, {"@kae"});
  monster().special = {EnemySpecial::ShieldedBoss};
  // A new trap takes five turns to go off. Starting at 1 brings it into the single turn passed
  // below, together with the ally's strike and the blast.
  CreateSpObj(game(), Prefab::ExplosionTrap, *monster().now_masu).turn_count = 1;
  Damaged(game(), object('e'), object('e').hp);
  Pass();
  EXPECT_EQ(monster().hp, kHp);
  EXPECT_TRUE(quest.Logged("魔力で守られている"));
}

TEST_F(SpecialObjects, BarsAndWarningsShowOnlyWhereThePlayerIs) {
  quest.Play({Arena({"@>C"}), Arena({"@C#Ca"})});
  // Leaves a trap close to going off on the floor the player is about to leave, so that floor has
  // a warning to hide.
  CreateSpObj(game(), Prefab::ExplosionTrap, *floor().At({1, 1})).turn_count = 2;
  Pass();
  quest.TapSquare({2, 1});
  quest.WaitUntil([&] { return game().progress.now_floor == 1; }, "the next floor");
  quest.WaitForTurn();
  Pass();
  quest.Reopen();
  quest.CloseTip();

  for (const auto& level : game().fcon) {
    EXPECT_EQ(level->omens->active_in_hierarchy(), level.get() == &floor());
    for (const SpecialObject* placed : level->sp_objs) {
      // Squares are compared by address, so of all objects on both floors just the one at (2, 1)
      // of the current floor may show its bar. The one behind the wall may not.
      if (placed->hps) EXPECT_EQ(placed->hps->node().active(), placed->now_masu == floor().At({2, 1}));
    }
  }
  EXPECT_EQ(markers(), 0);
  EXPECT_FALSE(floor().enemies.front()->hps->node().active());
}

}  // namespace
}  // namespace cd::dungeon
