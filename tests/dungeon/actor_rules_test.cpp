// The actors' decisions that need no scene.
#include "data/directions.h"
#include "dungeon/actors/awareness.h"
#include "dungeon/actors/targeting.h"
#include "tests/dungeon/actors_fixture.h"

namespace cd::dungeon {
namespace {

using enum EnemySpecial;
using Rows = std::vector<std::string>;

/// A drawn floor with bare records on it. Monster 'a' has noticed every decoy and ally.
struct Board {
  // The members are built in the order drawn, floor, a: the floor is laid out from the drawing,
  // and 'a' is a record held by the floor. Their declarations below must keep that order. Both 'a'
  // and '@' are looked up for each board, so every drawing needs the two letters.
  explicit Board(const Rows& rows, std::string in_corridor = {})
      : drawn(Arena(rows, std::move(in_corridor))), floor(drawn.Layout()), a(floor.AddEnemy(At('a'))) {
    floor.PlacePlayer(At('@'));
    // With 100 for all three, the HP in the tables reads as a percentage of the maximum, and
    // damage as a percentage of the attack.
    a.hp = a.max_hp = a.attack = 100;
    for (Masu& masu : floor.masus) {
      // A square's position counts the wall that Arena adds around the rows, so it indexes
      // drawn.rows and not the rows passed in.
      switch (drawn.rows[masu.pos.y][masu.pos.x]) {
        case 'b': floor.AddEnemy(masu); break;
        // The Eater and Partner cases tell 'o' from 'b' by this id; 'b' stays of the same kind as
        // 'a'.
        case 'o': floor.AddEnemy(masu).enemy_id = 2; break;
        case 'd': DiscoverSp(a, Add(masu, SpecialObjectType::Decoy)); break;
        case 'k': DiscoverSp(a, Add(masu, SpecialObjectType::Ally)); break;
        case 'C': Add(masu, SpecialObjectType::Chest); break;
        case 'H': Add(masu, SpecialObjectType::Item); break;
        case 'f': Add(masu, SpecialObjectType::Flame).sp_id = 1; break;
        default: break;
      }
    }
  }

  SpecialObject& Add(Masu& masu, SpecialObjectType type) {
    SpecialObject& object = floor.AddObject(masu);
    object.type = type;
    return object;
  }
  Masu& At(char letter) { return *floor.At(drawn.Find(letter)); }
  // FindAim and ChooseAttack take the target as steps from 'a', not as a square: in "a..@" the
  // player is at (3, 0).
  Point OffsetTo(char letter) const { return drawn.Find(letter) - a.pos(); }

  test::DrawnFloor drawn;
  FloorController floor;
  Enemy& a;
};

TEST(ActorRules, SightInTheDark) {
  const struct {
    Rows rows;
    std::string in_corridor;
    bool seen;
  } cases[] = {
      {{"@....a"}, "", true}, {{"@.....a"}, "", false}, {{"@.,a"}, "", false}, {{"@.a,"}, "a", true},
      {{"@.,a"}, "a", false}, {{"@,a"}, "@a", false},   {{"@.a"}, "@", false}, {{"@a."}, "@", true},
  };
  for (const auto& [rows, in_corridor, seen] : cases) {
    SCOPED_TRACE(rows[0] + " " + in_corridor);
    Board board(rows, in_corridor);
    EXPECT_EQ(CanBeSeen(board.floor, board.a, board.floor.pos(), board.floor.room_id), seen);
    board.floor.darkness = false;
    // Without darkness only the distance counts, and the length of the row stands in for it: six
    // letters put '@' and 'a' five steps apart and seven put them six apart. The shorter rows pass
    // whatever their corridors.
    EXPECT_EQ(CanBeSeen(board.floor, board.a, board.floor.pos(), board.floor.room_id), rows[0].size() <= 6);
  }
}

// A target must lie on a straight or diagonal line, and a diagonal step counts as one: (2, -2) is
// at distance 2, while (2, 1) is on no such line and is refused although it is near.
TEST(ActorRules, ReachOfThreeSquares) {
  const struct {
    const char* what;
    Rows rows;
    std::string in_corridor;
    int distance;  // 0 is out of reach.
    char target = '@';
  } cases[] = {
      {"straight", {"a..@"}, "", 3},
      {"too far", {"a...@"}, "", 0},
      {"diagonal", {"..@", "...", "a.."}, "", 2},
      {"a knight's move", {"a..", "..@"}, "", 0},
      {"over an item", {"aH@"}, "", 2},
      {"behind a monster", {"ab@"}, "", 0},
      {"behind a chest", {"aC@"}, "", 0},
      {"behind a wall", {"a#@"}, "", 0},
      {"past the player", {"a@d"}, "", 2, 'd'},
      {"into a corridor", {"a.@"}, "@", 0},
      {"at a corridor's mouth", {".a@"}, "@", 1},
      {"out of a corridor", {"a.@"}, "a", 0},
      {"diagonally out of a corridor", {"a.", "#@"}, "a", 0},
      {"diagonally into a corridor", {"a#", ".@"}, "@", 0},
      {"itself", {"a@"}, "", 0, 'a'},
  };
  for (const auto& [what, rows, in_corridor, distance, target] : cases) {
    const Board board(rows, in_corridor);
    // An empty result becomes a default Aim, whose distance of 0 matches the rows that are out of
    // reach.
    EXPECT_EQ(FindAim(board.floor, board.a, board.OffsetTo(target), 3, false).value_or(Aim{}).distance, distance)
        << what;
  }
  const Board board({"ao@"});
  // The same neighbour can be aimed at by an ordinary attack but not by a special one; only the
  // last argument differs.
  EXPECT_TRUE(FindAim(board.floor, board.a, board.OffsetTo('o'), 1, /*special=*/false));
  EXPECT_FALSE(FindAim(board.floor, board.a, board.OffsetTo('o'), 1, /*special=*/true));
}

// The states add up from step to step. A third of 100 is 33; Lethargy leaves seven tenths of that,
// 23.1, so 23. FullDamage drops the division by three but not the ailment, which gives 70.
TEST(ActorRules, DamageIsRoundedAtEveryFactor) {
  Rigged dice;
  Board board({"a@ff"});
  EXPECT_EQ(AimedDamage(dice, board.a, 3), 33);
  board.a.bad_status = {BadStatusId::Lethargy};
  EXPECT_EQ(AimedDamage(dice, board.a, 3), 23);
  board.a.special = {FullDamage};
  EXPECT_EQ(AimedDamage(dice, board.a, 3), 70);
  board.a.buf_status = {EnemyBuff::Angry, EnemyBuff::Fed};
  // The last step takes 97 to 145.5, which rounds up.
  EXPECT_EQ(SpecialDamage(dice, board.floor, board.a), 146);  // 70, 88, 97, and half as much again for two flames.
}

// A player next to 'a' comes before a decoy, and a decoy before a player further off. An ally
// draws it on a one in two chance, or without a draw when adjacent and no decoy is about. A
// Partner with another kind on the floor passes over the decoy: one in four sends it to that
// monster, otherwise to the player.
TEST(ActorRules, WhomAChaserGoesFor) {
  const struct {
    std::string row;
    std::vector<EnemySpecial> abilities;
    int hp;
    std::set<int> wins;
    char target;
  } cases[] = {
      {"@.a.d", {}, 100, {}, 'd'},          {"@a.d", {}, 100, {}, '@'},           {"@.a.k", {}, 100, {}, '@'},
      {"@.a.k", {}, 100, {2}, 'k'},         {"@.ak", {}, 100, {}, 'k'},           {"@.ak.d", {}, 100, {}, '@'},
      {"@a..C", {ChestThief}, 50, {}, '@'}, {"@a..C", {ChestThief}, 49, {}, 'C'}, {"@ab.o", {Eater}, 49, {}, 'o'},
      {"@ab", {Eater}, 49, {}, '@'},        {"@.ado", {Partner}, 100, {4}, 'o'},  {"@.ado", {Partner}, 100, {}, '@'},
      {"@.adb", {Partner}, 100, {4}, 'd'},
  };
  for (const auto& [row, abilities, hp, wins, target] : cases) {
    Rigged dice(wins);
    Board board({row});
    board.a.special = abilities;
    // The maximum stays 100, so 49 is the first value below half, where ChestThief changes its
    // target from the player to the chest.
    board.a.hp = hp;
    EXPECT_EQ(ChaseTarget(dice, board.floor, board.a), board.drawn.Find(target)) << row;
  }
}

TEST(ActorRules, WhichAttackItChooses) {
  // No attack differs from None, which is a choice made: an attack without a special.
  constexpr std::nullopt_t kNoAttack = std::nullopt;
  const struct {
    std::string row;
    std::vector<EnemySpecial> abilities;
    std::set<int> wins;
    std::optional<EnemySpecial> chosen;
    int hp = 100;
    int partner_turns = 0;
  } cases[] = {
      {"a@", {RoundStrike}, {4}, None},
      {"a@", {WideStrike, RoundStrike}, {3}, RoundStrike},
      {"a.@", {HeavyStrike}, {3}, kNoAttack},
      {"a....@", {HeavyStrike, Snipe}, {3}, Snipe},
      {"a.....@", {Snipe}, {3}, kNoAttack},
      {"a@", {BloodDrain, ShockWave}, {3}, None},
      {"a@", {BloodDrain, ShockWave}, {4}, BloodDrain},
      {"a#......@", {FallingStar}, {4}, FallingStar},
      {"a..@", {Dash}, {3}, Dash},
      {"a...@", {Dash}, {3}, kNoAttack},
      {"a@", {Vines}, {3}, None},
      {"a....@", {Vines}, {3}, Vines},
      {"a.......@", {WoundedDash}, {}, kNoAttack, 50},
      {"a.......@", {WoundedDash}, {}, WoundedDash, 49},
      {"a@o", {Partner}, {3}, HealPlayer},
      {"a@o", {Partner}, {}, BuffPlayer, 100, 48},
      {"a@o", {Partner}, {}, Betrayal, 100, 49},
      {"a@b", {Partner}, {3}, None},
  };
  for (const auto& [row, abilities, wins, chosen, hp, partner_turns] : cases) {
    SCOPED_TRACE(fmt::format("{} with code {}", row, std::to_underlying(abilities[0])));
    Rigged dice(wins);
    Board board({row});
    board.a.special = abilities;
    board.a.hp = hp;
    // 'a' was added first, so the last record is the 'o' or 'b' of the row, or 'a' itself where it
    // stands alone. For a Partner, 48 turns still give BuffPlayer and 49 give Betrayal.
    board.floor.enemies.back()->turn_count = partner_turns;
    const std::optional<AttackChoice> choice = ChooseAttack(dice, board.floor, board.a, board.OffsetTo('@'));
    EXPECT_EQ(choice.transform([](const AttackChoice& made) { return made.special; }), chosen);
    // Specials are charged before they land, except Vines; an attack without a special is not
    // charged either.
    if (choice) EXPECT_EQ(choice->charged, chosen != None && chosen != Vines);
  }
}

// Neither the exit it came by, 'p', nor the one it was already heading for is taken while another
// is left. With only those two, it turns back to 'p'.
TEST(ActorRules, AWandererHeadsForAnExitThatItDidNotComeBy) {
  const struct {
    Rows rows;
    char target_before;
    char chosen;
  } cases[] = {
      {{"p.a@"}, '@', 'p'},
      {{"p.a@q"}, '@', 'q'},
      {{"p.a@q"}, 'q', 'p'},
      {{"p.a@q", "##r##"}, 'q', 'r'},
  };
  // Real draws instead of rigged ones: the choice has to hold whatever comes up, hence ten tries
  // for each case.
  Random dice;
  for (const auto& [rows, target_before, chosen] : cases) {
    Board board(rows, "pqr");
    board.a.previous = board.drawn.Find('p');
    for (int draw = 0; draw < 10; ++draw) {
      // RouteSelect overwrites the target, so each try has to start from the same one; left at
      // 'q', the second row would answer 'p' on its next try.
      board.a.target = board.drawn.Find(target_before);
      RouteSelect(dice, board.floor, board.a);
      EXPECT_EQ(board.a.target, board.drawn.Find(chosen)) << rows[0];
    }
  }
}

TEST(ActorRules, ShapesEndAtTheEdgeOfTheGrid) {
  // Drawn without Arena, so no wall surrounds the squares and the shapes run straight into the
  // edge of the grid.
  FloorController floor(test::DrawnFloor{.rows = {"...", "..."}}.Layout());
  Enemy& enemy = floor.AddEnemy(*floor.At({0, 0}));
  enemy.now_direction = DirectionCode::Up;
  // From the corner (0, 0) only (1, 0), (0, 1) and (1, 1) exist out of the eight neighbours.
  EXPECT_EQ(CheckRoundAttack(enemy, round_range()).size(), 3U);
  EXPECT_TRUE(CheckRoundAttack(enemy, wide_range()).empty());
  EXPECT_TRUE(CheckLongRangeAttack(enemy, kEndless).empty());
  enemy.now_direction = DirectionCode::Right;
  // The third square of the wide shape would be (1, -1), which is left out. The comparison also
  // fixes the order of the squares.
  EXPECT_EQ(CheckRoundAttack(enemy, wide_range()), (std::vector{floor.At({1, 0}), floor.At({1, 1})}));
  EXPECT_EQ(CheckLongRangeAttack(enemy, kEndless), (std::vector{floor.At({1, 0}), floor.At({2, 0})}));
}

}  // namespace
}  // namespace cd::dungeon
