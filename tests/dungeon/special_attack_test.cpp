/*
 * Plays monsters' special attacks through their whole course: a charge that marks squares, the
 * turns of waiting, and the release that hurts, moves or changes those it reaches. Most tests
 * build a small arena, call Charge to stop one turn before the release, check the markers and then
 * pass the last turn. The last boss has tests of its own for resuming a saved charge, calling
 * guardians and having its spell broken. Begin must come before Charge, which works on the monster
 * of the current floor.
 */
#include "dungeon/actors/enemy_movement.h"
#include "dungeon/actors/special_attacks.h"
#include "dungeon/play/vitals.h"
#include "tests/dungeon/actors_fixture.h"

namespace cd::dungeon {
namespace {

using enum EnemySpecial;

class SpecialAttacks : public ActorsTest {
 protected:
  /// Monster 'a' faces right, and is left a turn from the release.
  void Charge(EnemySpecial attack) {
    // The direction is set before the attack is reserved, so the squares to the right are the ones
    // it can mark.
    monster().now_direction = DirectionCode::Right;
    game().Start(AttackReserve(game(), monster(), attack));
    // With a charge_turn of 3 two turns pass here, and the test's own Pass brings the release.
    Pass(monster().charge_turn - 1);
  }

  void BeginLastBoss() {
    test::DrawnFloor hall = Arena({".....", "..a..", ".....", "..@.."});
    hall.monsters['a'] = kLastBossKind;
    Begin(hall);
    monster().attack = 1;
  }
};

// Columns count from 1 inside the walls, so the monster is in column 2 and the player starts in 2
// + `from`. Vines from 4 thus pulls the player from column 6 to 3, and ShockWave from 1 pushes
// from 3 to 6.
TEST_F(SpecialAttacks, EachMarksItsShapeAndHitsForItsDamage) {
  // The room has 21 squares. The player is `from` squares to the monster's right, and ends in column `ends`.
  const struct {
    EnemySpecial attack;
    int from;
    int marked;
    int damage;
    int ends;
    const char* line = "の攻撃！";
  } cases[] = {
      {RoundStrike, 1, 8, 40, 3},
      {HeavyStrike, 1, 1, 50, 3},
      {Snipe, 5, 5, 40, 7},
      {WideStrike, 1, 3, 40, 3},
      {GrandSpell, 4, 21, 40, 6, "残り1"},
      {DarkPillar, 4, 1, 20, 6},
      {Rampage, 4, 21, 10, 6, "魔力が集まっていく"},
      {StealBuffs, 4, 21, 0, 6, "の特殊攻撃！"},
      {BloodDrain, 1, 1, 40, 3, "HPを吸収した"},
      {ShockWave, 1, 8, 40, 6},
      {FireStorm, 1, 21, 20, 7},
      {Vines, 4, 5, 20, 3},
      {FallingStar, 4, 1, 20, 6},
      {HeatWave, 1, 21, 10, 7},
      {WoundedDash, 5, 5, 40, 7},
      {HealPlayer, 1, 1, -40, 3, "を回復した！"},
      {BuffPlayer, 1, 1, 0, 3, "強化ステータスを付与した"},
      {Betrayal, 1, 1, 0, 3, "状態になった"},
      {SealAll, 4, 21, 0, 6, "全ての概念使用回数"},
      {Dash, 3, 3, 30, 5},
      {Dash, 4, 3, 0, 6, "力を溜めている"},
  };
  for (const auto& [attack, from, marked, damage, ends, line] : cases) {
    SCOPED_TRACE(fmt::format("code {} from {}", std::to_underlying(attack), from));
    std::string row = ".a.....";
    row[1 + from] = '@';
    Begin(Arena({".......", row, "......."}));
    // Starting 100 HP short leaves room for a heal to show: HealPlayer brings the loss from 100 to
    // 60, which is the -40 of its row.
    SetHp(game(), -100);
    Charge(attack);
    EXPECT_EQ(markers(), marked);
    Pass();
    EXPECT_EQ(player_loss() - 100, damage);
    EXPECT_EQ(floor().pos(), (Point{ends, 2}));
    // The two dashes end next to the player, in column `ends` - 1, also when Dash from 4 falls
    // short and does no damage. In the other cases the charger stays in column 2.
    EXPECT_EQ(monster().pos().x, attack == Dash || attack == WoundedDash ? ends - 1 : 2);
    EXPECT_TRUE(quest.Logged(line));
    EXPECT_EQ(markers(), 0);
    EXPECT_FALSE(monster().charge_effect);
  }
}

TEST_F(SpecialAttacks, WhomTheyHitBesidesThePlayer) {
  const struct {
    EnemySpecial attack;
    std::string row;
    std::string hit;
  } cases[] = {
      {Snipe, "a.@.dB", "@d"},    {Snipe, "aB@", "B"},   {Snipe, "af@", ""},          {Snipe, "ab.@", ""},
      {Rampage, "aBfdC@", "@dC"}, {Rampage, "a.,@", ""}, {WoundedDash, "a.d.@", "d"}, {DarkPillar, "a@.d", "d"},
  };
  for (const auto& [attack, row, hit] : cases) {
    SCOPED_TRACE(row);
    Begin(Arena({row}), {Rooted});
    for (SpecialObject* placed : floor().sp_objs) {
      if (placed->type == SpecialObjectType::Decoy) DiscoveredSp(game(), *placed);
    }
    Charge(attack);
    Pass();
    EXPECT_EQ(player_loss() > 0, hit.contains('@'));
    // Checks every placed letter, so one that is hurt without being listed in `hit` fails as well.
    for (const auto& [letter, placed] : objects) EXPECT_EQ(placed->hp < placed->max_hp, hit.contains(letter)) << letter;
  }
}

// With 1 HP each, the three decoys fall while the attack is still going through the room. None may
// be left on the floor or in the monster's own list of provocation_objs.
TEST_F(SpecialAttacks, ARoomAttackGoesOnPastWhatItDestroys) {
  Begin(Arena({"add.d@"}));
  for (SpecialObject* decoy : floor().sp_objs) decoy->hp = 1;
  Charge(Rampage);
  Pass();
  EXPECT_TRUE(floor().sp_objs.empty());
  EXPECT_TRUE(monster().provocation_objs.empty());
}

TEST_F(SpecialAttacks, AMarkedSquareCanBeLeftAndAPushedChargerStillFires) {
  Begin(Arena({"a..@."}));
  Charge(FallingStar);
  quest.TapSquare({5, 1});
  quest.WaitForTurn();
  EXPECT_EQ(player_loss(), 0);

  Charge(Snipe);
  // The push takes the markers away before the release, yet the shot still costs the player 40.
  Moved(game(), monster(), DirectionCode::Right, 1);
  quest.Wait(0.5f);
  EXPECT_EQ(markers(), 0);
  Pass();
  EXPECT_EQ(player_loss(), 40);
}

// Reopens the game once during the charge and once after the release. The marker and its target
// square must come back the first time, and no attack may be pending the second time.
TEST_F(SpecialAttacks, AChargeIsResumedWithItsWarningAndAReleaseIsNot) {
  BeginLastBoss();
  Pass(2);
  quest.Reopen();
  quest.CloseTip();
  EXPECT_EQ(markers(), 1);
  EXPECT_EQ(floor().enemies.front()->target_masu, std::vector{floor().now_masu});

  Pass();
  quest.Reopen();
  quest.CloseTip();
  EXPECT_EQ(markers(), 0);
  EXPECT_EQ(floor().enemies.front()->next_special_attack, None);
  EXPECT_EQ(floor().enemies.front()->boss_turn, 2);
}

TEST_F(SpecialAttacks, TheLastBossCallsThreePairsOfGuardiansAndThenDropsItsShield) {
  BeginLastBoss();
  std::vector<int> guardians;
  // The limit of 40 turns ends the loop if the shield never drops, and the checks below then fail.
  for (int turn = 0; turn < 40 && monster().shielded(); ++turn) {
    Pass();
    // The boss is at index 0, so index 1 is the next guardian, and each one felled moves the other
    // up. The boss's HP is put back after each, whatever it lost.
    while (floor().enemies.size() > 1) {
      guardians.push_back(floor().enemies[1]->enemy_id);
      Hurt(game(), *floor().enemies[1], floor().enemies[1]->hp);
      monster().hp = kHp;
    }
  }
  EXPECT_EQ(guardians, (std::vector{49, 50, 46, 48, 47, 51}));
  EXPECT_TRUE(quest.Logged("オーラが消えた"));
  Pass();
  EXPECT_EQ(monster().next_special_attack, Rampage);
}

// A hit of 99 leaves the charge with its one turn to go. The hit of 100 ends it, clears the marker
// and sets boss_turn from 7 back to 4.
TEST_F(SpecialAttacks, AHitOfAHundredBreaksTheGreatSpell) {
  BeginLastBoss();
  monster().boss_turn = 7;
  Charge(GrandSpell);
  Damaged(game(), monster(), 99);
  EXPECT_EQ(monster().charge_turn, 1);
  Damaged(game(), monster(), 100);
  quest.Step(2);
  EXPECT_EQ(monster().charge_turn, 0);
  EXPECT_EQ(monster().boss_turn, 4);
  EXPECT_EQ(markers(), 0);
}

}  // namespace
}  // namespace cd::dungeon
