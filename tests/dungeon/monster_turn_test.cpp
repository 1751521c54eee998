// What a monster does with its turn, short of a special attack.
#include "dungeon/play/vitals.h"
#include "tests/dungeon/actors_fixture.h"

namespace cd::dungeon {
namespace {

using enum EnemySpecial;
using Rows = std::vector<std::string>;

// Sets monsters on small drawn floors, lets turns pass and checks where they stand, what the
// player lost and what state remains. Most tests are tables whose rows call Begin for a floor of
// their own, then change the monster and the dice directly, then call Pass; changes made before
// Begin would not reach the new monster. Damaged and Hurt wound a monster outside a turn, which
// lets a test place its HP exactly.
class MonsterTurn : public ActorsTest {};

TEST_F(MonsterTurn, ASleeperWakesWhenThePlayerComesInAndLosesOneTurn) {
  Begin(Arena({"@,..a"}));
  quest.TapSquare({2, 1});
  quest.WaitForTurn();
  EXPECT_EQ(monster().chase, ChaseState::Asleep);
  // The step from the corridor into the room wakes it, but it spends that turn where it stands.
  // The next turn takes it from {5, 1} to {4, 1}, next to the player, and is the first that
  // turn_count counts.
  quest.TapSquare({3, 1});
  quest.WaitForTurn();
  EXPECT_EQ(monster().chase, ChaseState::Chasing);
  EXPECT_EQ(monster().pos(), drawn.Find('a'));
  Pass();
  EXPECT_EQ(monster().pos(), (Point{4, 1}));
  EXPECT_EQ(monster().turn_count, 1);
}

TEST_F(MonsterTurn, WhereItWalks) {
  // It ends on the 'z'.
  const struct {
    const char* what;
    Rows rows;
    std::vector<EnemySpecial> abilities;
    int turns = 1;
    std::set<int> wins;
    // A letter in the drawing hides what kind of floor lies under it; the letters listed here
    // stand on corridor squares.
    std::string in_corridor;
    ChaseState chase = ChaseState::Chasing;
  } cases[] = {
      {"diagonally", {"a...", ".z..", "...@"}},
      {"round a block", {"aB.@", "#z.."}},
      {"twice", {"a.z.@"}, {DoubleAction}},
      {"away", {"za..@"}, {Flee}, 1, {5}},
      {"into line", {"a..", "z.@"}, {KeepDistance}},
      {"along a corridor towards the player", {",,a,##", "###,##", "###z,@"}, {}, 3, {}, "az@"},
      {"from room to room", {"a.,,z", "#####", "@...."}, {}, 4, {}, "", ChaseState::Wandering},
      {"back out of a dead end", {"za,", "###", "@.."}, {}, 3, {}, "az", ChaseState::Wandering},
  };
  for (const auto& [what, rows, abilities, turns, wins, in_corridor, chase] : cases) {
    Begin(Arena(rows, in_corridor), abilities);
    monster().chase = chase;
    // The facing matters in the dead end: from {2, 1} it goes on right to {3, 1}, then back
    // through {2, 1} to {1, 1}, which takes the row's three turns.
    monster().now_direction = DirectionCode::Right;
    // A wanderer in a room is given an exit to head for. The in_route test guards front(): in the
    // dead end row the only room is walled off and has no exits.
    if (chase == ChaseState::Wandering && !monster().in_route) monster().target = floor().ExitsOf(1).front()->pos;
    dice().wins = wins;
    Pass(turns);
    EXPECT_EQ(monster().pos(), drawn.Find('z')) << what;
    // The position in the scene must agree with the square in the floor's data, as the two are
    // held apart.
    EXPECT_EQ(CellAt(monster().position()), monster().pos()) << what;
  }
}

TEST_F(MonsterTurn, WhatAnAilmentCostsIt) {
  using enum BadStatusId;
  const struct {
    BadStatusId status;
    std::vector<EnemySpecial> abilities;
    std::set<int> wins;
    // What the player loses, beside what the monster itself loses in the same turn. An ordinary
    // hit is 20, so Pinned with DoubleAction shows two hits with 40, and a confused monster may
    // lose those 20 itself.
    int dealt;
    int lost;
    bool kept;
  } cases[] = {
      {Faint, {}, {}, 0, 0, false},          {Faint, {Boss}, {}, 20, 0, false},
      {Paralysis, {}, {2}, 0, 0, true},      {Paralysis, {}, {20}, 20, 0, false},
      {Sleep, {}, {}, 0, 0, true},           {Sleep, {}, {8}, 20, 0, false},
      {Sleep, {Boss}, {2}, 0, 0, true},      {Sleep, {Immune}, {}, 20, 0, false},
      {Confusion, {}, {3}, 0, 20, true},     {Confusion, {Boss}, {3}, 20, 0, true},
      {Fear, {}, {2}, 0, 0, true},           {Fear, {Boss}, {2}, 20, 0, false},
      {Lethargy, {}, {5}, 14, 0, true},      {Pinned, {DoubleAction}, {}, 40, 0, true},
      {Poison, {}, {6}, 20, 100, true},      {Poison, {Boss}, {6}, 20, 10, false},
      {DeadlyPoison, {}, {}, 20, 250, true}, {Burn, {DoubleAction}, {}, 20, 166, true},
  };
  for (const auto& [status, abilities, wins, dealt, lost, kept] : cases) {
    SCOPED_TRACE(fmt::format("status {} with {} abilities", std::to_underlying(status), abilities.size()));
    Begin(Arena({"@a."}), abilities);
    BadStatus(game(), monster(), status);
    dice().wins = wins;
    Pass();
    EXPECT_EQ(player_loss(), dealt);
    EXPECT_EQ(kHp - monster().hp, lost);
    EXPECT_EQ(monster().Has(status), kept);
  }
}

TEST_F(MonsterTurn, WhatItsAbilityDoesInPlaceOfAnAttack) {
  const struct {
    Rows rows;
    EnemySpecial ability;
    std::set<int> wins;
    const char* line;
    // Run after the turn and not while the table is built, because the monsters and objects it
    // looks up belong to the floor that Begin makes for the row.
    std::function<bool()> done;
  } cases[] = {
      {{"@a"}, SelfHeal, {2}, "自身を回復した", [&] { return monster().hp == 733; }},
      {{"@ab"}, HealHurt, {2}, "を回復した", [&] { return monster('b').hp == 733 && monster().hp == 400; }},
      {{"@a.", "..."}, SummonOne, {4}, "を召喚した", [&] { return floor().enemies.size() == 2; }},
      {{"@a.", "..."}, SummonTwo, {4}, "を召喚した", [&] { return floor().enemies.at(2)->enemy_id == kCorpseKind; }},
      {{"@aC"}, ChestThief, {}, "宝箱を取った", [&] { return floor().sp_objs.empty() && !object('C').hps; }},
      {{"@ao"}, Eater, {}, "を食べた", [&] { return monster().hp == 566 && monster('o').dead && player().soul == 0; }},
      {{"@a.>"},
       PanelChange,
       {},
       "パネルを作り変えた",
       [&] {
         // The square under the player changes, but the stairs at {4, 1} must stay, or the floor
         // would lose its way on.
         return floor().enemies.size() == 2 && floor().now_masu->masu_status == MasuStatus::RecoveryPanel &&
                floor().At({4, 1})->masu_status == MasuStatus::Stairs;
       }},
      {{"@a"}, PoisonShot, {3}, "の特殊攻撃", [&] { return player().Has(BadStatusId::Poison); }},
      {{"@.a"}, LavaTrail, {}, "", [&] { return monster().now_masu->masu_status == MasuStatus::LavaFloor; }},
  };
  for (const auto& [rows, ability, wins, line, done] : cases) {
    SCOPED_TRACE(std::to_underlying(ability));
    Begin(Arena(rows), {ability});
    // Starting below the maximum makes healing visible: 733 is a gain of 333, and the eater's 566
    // a gain of 166. HealHurt must leave the healer itself at 400.
    for (Enemy* enemy : floor().enemies) enemy->hp = 400;
    dice().wins = wins;
    Pass();
    if (*line) EXPECT_TRUE(quest.Logged(line));
    EXPECT_TRUE(done());
    // The ability takes the place of the hit, so even a monster next to the player must cost no
    // HP.
    EXPECT_EQ(player_loss(), 0);
  }
}

TEST_F(MonsterTurn, WhereItsHitLeavesThePlayer) {
  // The player starts in column 3 and the monster in column 1. A swap therefore ends in 1, a pull
  // in 2, knockbacks of one and three squares in 4 and 6, and the far one in 8, the row's last
  // square.
  const std::pair<EnemySpecial, int> cases[] = {{FullDamage, 3},   {SwapHit, 1},       {PullHit, 2},
                                                {KnockbackHit, 4}, {Knockback3Hit, 6}, {KnockbackFarHit, 8}};
  for (const auto& [ability, column] : cases) {
    SCOPED_TRACE(std::to_underlying(ability));
    Begin(Arena({"a.@....."}), {ability});
    // Two squares lie between their columns, so the range has to be 2 for the hit to come without
    // a step first.
    monster().attack_range = 2;
    Pass();
    EXPECT_EQ(floor().pos().x, column);
    EXPECT_EQ(player_loss(), ability == FullDamage ? 20 : 10);
  }
}

TEST_F(MonsterTurn, TimedSpecialsComeOnTheirTurnAndSoonerAfterAWound) {
  const struct {
    EnemySpecial ability;
    int turns_chased;
    int wound;
    int turns_later;
    EnemySpecial charged;
  } cases[] = {
      {SealAll, 0, 0, 1, SealAll},
      {SealAll, 9, 500, 1, None},
      {StealBuffs, 9, 500, 1, StealBuffs},
      {FireStorm, 9, 300, 1, FireStorm},
      {HeatWave, 9, 500, 1, HeatWave},
      {HeatWave, 50, 500, 1, None},
      {LateStealBuffs, 9, 500, 3, StealBuffs},
  };
  for (const auto& [ability, turns_chased, wound, turns_later, charged] : cases) {
    Begin(Arena({"@a"}), {ability});
    // The count is set before the wound, because a wound can move it on: the next test sees it at
    // 49 after HeatWave's threshold.
    monster().turn_count = turns_chased;
    Damaged(game(), monster(), wound);
    Pass(turns_later);
    EXPECT_EQ(monster().next_special_attack, charged) << std::to_underlying(ability);
  }
}

TEST_F(MonsterTurn, ThresholdsFireOnTheHitThatCrossesThem) {
  Begin(Arena({"@a..", "...."}), {Clone, CallFlames, HeatWave});
  Damaged(game(), monster(), 499);
  EXPECT_EQ(floor().enemies.size(), 1U);
  // The wounds now add up to 500 and then 501. Both stand at the threshold, yet a single clone may
  // come of them.
  Damaged(game(), monster(), 1);
  Damaged(game(), monster(), 1);
  ASSERT_EQ(floor().enemies.size(), 2U);
  EXPECT_EQ(floor().enemies[1]->hp, floor().enemies[1]->max_hp / 2 - 1);
  EXPECT_EQ(floor().sp_objs.size(), 4U);
  EXPECT_EQ(monster().turn_count, 49);

  // One blow of 600 takes a fresh monster far past the point reached above in small steps, and no
  // clone is announced.
  Begin(Arena({"@a"}), {Clone});
  Damaged(game(), monster(), 600);
  EXPECT_FALSE(quest.Logged("分身"));
}

TEST_F(MonsterTurn, AWarpClaimsItsSquareBeforeAnotherCanStepThere) {
  Begin(Arena({"@ka#", "##.b"}), {Warp});
  monster().hp = 701;
  Pass();
  // This is the one empty square on the floor, and 'b' stands beside it. The square must already
  // name the warped monster as its occupant, or 'b' could step there in the same turn.
  EXPECT_EQ(monster().pos(), (Point{3, 2}));
  EXPECT_EQ(monster().now_masu->enemy, &monster());
  EXPECT_NE(monster('b').pos(), monster().pos());
}

TEST_F(MonsterTurn, ItDiesOnlyOnce) {
  Begin(Arena({"@a"}), {Explode});
  EXPECT_TRUE(Hurt(game(), monster(), kHp));
  // The second blow falls on a monster already dead and must report no kill. A loss of 10 is one
  // explosion; a second death would add another.
  EXPECT_FALSE(Hurt(game(), monster(), kHp));
  quest.WaitForTurn();
  EXPECT_EQ(player_loss(), 10);
}

TEST_F(MonsterTurn, KilledByAMineItStillHandsBack) {
  for (const EnemySpecial ability : {Boss, DoubleAction, Dash}) {
    SCOPED_TRACE(std::to_underlying(ability));
    Begin(Arena({ability == Dash ? "@m.a" : "@ma"}), {ability});
    // With 1 HP left, stepping on the mine kills it in the middle of its own action. Pass returns
    // only if the turn still ends. The dash starts a square further off and needs two turns.
    monster().hp = 1;
    dice().wins = {3};
    Pass(ability == Dash ? 2 : 1);
    EXPECT_TRUE(floor().enemies.empty() && floor().sp_objs.empty());
    EXPECT_EQ(player_loss(), 0);
  }
}

TEST_F(MonsterTurn, TwoSecondActionsKillThePlayerOnce) {
  Begin(Arena({"a.@.b"}), {DoubleAction});
  monster('b').special = {DoubleAction};
  // SetHp takes a difference, so this leaves exactly 1 HP and any hit kills.
  SetHp(game(), 1 - player().player_hp);
  GetStatus(game(), StatusId::Revive50, 0, 2);
  EnemyTurnStart(game());
  quest.WaitForTurn();
  // Second actions may still be on their way when the turn ends; the wait gives them time to land
  // before the deaths are counted.
  quest.Wait(3.0f);
  EXPECT_TRUE(player().Has(StatusId::Revive50));
  EXPECT_EQ(game().turn.deaths, 1);
  // A further turn shows that play goes on after the revival.
  Pass();
}

}  // namespace
}  // namespace cd::dungeon
