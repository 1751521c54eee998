/*
 * Checks the steps chosen on drawn floors. Board turns a drawing into a FloorController with its
 * player, monsters, blocks and allies in place. SearchRoute then gives the player's whole list of
 * steps, and SearchMove a single step for an ally, with None for staying put.
 */
#include "dungeon/play/route_search.h"

#include <gtest/gtest.h>

#include "tests/support/drawn_floor.h"

namespace cd::dungeon {
namespace {

using enum DirectionCode;
using Route = std::vector<DirectionCode>;

/// A floor without a scene: 'm' is a monster, 'B' a block and 'k' an ally.
struct Board {
  // The floor is built from the drawing, so drawn must stay declared before it: members are
  // initialised in the order of declaration.
  explicit Board(std::vector<std::string> rows) : drawn{.rows = std::move(rows)}, floor(drawn.Layout()) {
    floor.PlacePlayer(*floor.At(drawn.Find('@')));
    for (Masu& masu : floor.masus) {
      const char letter = drawn.rows[masu.pos.y][masu.pos.x];
      if (letter == 'm') floor.AddEnemy(masu);
      if (letter == 'B') floor.AddObject(masu).type = SpecialObjectType::Block;
      if (letter == 'k') floor.AddObject(masu).type = SpecialObjectType::Ally;
    }
  }

  test::DrawnFloor drawn;
  FloorController floor;
};

TEST(RouteSearch, FindsThePlayersWay) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    char target;
    // Empty both when there is no way and when the player already stands next to a monster. A
    // route to a monster stops one square short, while an ally's square is entered.
    Route route;
  } cases[] = {
      {"diagonal steps come first", {"#####", "#@..#", "#..t#", "#####"}, 't', {DownRight, Right}},
      {"up to a monster", {"#####", "#@.m#", "#####"}, 'm', {Right}},
      {"already next to it", {"####", "#@m#", "####"}, 'm', {}},
      {"onto an ally", {"#####", "#@.k#", "#####"}, 'k', {Right, Right}},
      {"through an ally", {"#####", "#@kt#", "#####"}, 't', {Right, Right}},
      {"not through a monster", {"#####", "#@mt#", "#####"}, 't', {}},
      {"above a block before below it", {"#####", "#...#", "#@Bt#", "#...#", "#####"}, 't', {UpRight, DownRight}},
      {"across a room's corner", {"####", "#@.#", "##t#", "####"}, 't', {DownRight}},
      {"straight in corridors",
       {"#######", "#@###t#", "#.,,,.#", "#######"},
       't',
       {Down, Right, Right, Right, Right, Up}},
  };
  for (const auto& each : cases) {
    const Board board(each.rows);
    EXPECT_EQ(SearchRoute(board.floor, board.drawn.Find(each.target)), each.route) << each.what;
  }
}

TEST(RouteSearch, GivesUpBeyondFifteenSteps) {
  const std::string wall(19, '#');
  const Board hall({wall, "#@................#", wall});
  // From {1, 1} to {16, 1} is exactly 15 steps; one square more gives no route at all, not a
  // shortened one.
  EXPECT_EQ(SearchRoute(hall.floor, {16, 1}), Route(15, Right));
  EXPECT_EQ(SearchRoute(hall.floor, {17, 1}), Route());

  // The target is two squares below the player, but the corridor takes 8 steps right, 2 down and 8
  // left, 18 in all.
  const Board detour({"###########", "#@,,,,,,,,#", "#########,#", "#t,,,,,,,,#", "###########"});
  EXPECT_EQ(SearchRoute(detour.floor, detour.drawn.Find('t')), Route());
  EXPECT_EQ(SearchRoute(detour.floor, kNowhere), Route());
}

TEST(RouteSearch, AnAllyStopsNextToItsTargetAndCannotPassThePlayer) {
  const Board board({"#######", "#k.@.m#", "#######"});
  EXPECT_EQ(SearchMove(board.floor, {1, 1}, {3, 1}), Right);
  EXPECT_EQ(SearchMove(board.floor, {2, 1}, {3, 1}), None);
  // The player fills the one row there is, so nothing leads on to the monster.
  EXPECT_EQ(SearchMove(board.floor, {1, 1}, {5, 1}), None);
}

}  // namespace
}  // namespace cd::dungeon
