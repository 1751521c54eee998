/*
 * Plays tiny dungeon maps, by touches and by direct calls, and checks where the player ends up and
 * what it cost in turns and HP. Maps are drawn in characters, and squares are counted from the top
 * left with the surrounding wall included, so the first character of a one-row map is (1, 1). A
 * test sets up the floor, taps or drags, lets the move finish and then reads the live game state.
 * That state carries over from one tap to the next, so expected turn counts and HP are running
 * totals.
 */
#include "dungeon/play/hp_slider.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/player_motion.h"
#include "dungeon/play/vitals.h"
#include "engine/render/camera.h"
#include "tests/dungeon/play_fixture.h"

namespace cd::dungeon {
namespace {

class Walking : public PlayTest {
 protected:
  // Projects the square's place at ground height, the height at which touches are turned back into
  // squares, so a drag starts and ends on the squares named.
  Vec2 OnScreen(Point cell) const {
    return Vec2(game().scene.main_camera->WorldToScreenPoint(WorldPosition(cell, kGroundHeight)));
  }
};

// The wall at (2, 1) may not be cut diagonally: the route goes (1, 2), (2, 2), (3, 2), (3, 1),
// which makes the four turns. Cutting the corners would take two.
TEST_F(Walking, ARouteTakesOneTurnForEachSquare) {
  Play({"@#.", ".,."});
  Go({3, 1});
  EXPECT_EQ(floor().pos(), (Point{3, 1}));
  EXPECT_EQ(floor().turn_count, 4);
  EXPECT_EQ(floor().reach_room.size(), 2u);
  EXPECT_EQ(CellAt(floor().key->position()), floor().pos());
}

TEST_F(Walking, TouchesThatStartNothingCostNoTurn) {
  Play({"...", ".@.", "..."});
  Go({0, 2});
  // This drag begins away from the player, who stands at (2, 2). The next one begins on the
  // player's own square and so turns the player to face its end.
  quest.Drag(OnScreen({1, 1}), OnScreen({3, 1}));

  quest.Drag(OnScreen({2, 2}), OnScreen({1, 2}));
  EXPECT_EQ(floor().now_direction, DirectionCode::Left);
  EXPECT_FALSE(game().touch.direction_changing);

  // A tap on the player's own square switches to choosing a direction. The next tap then turns the
  // player instead of walking, and leaves that mode again.
  Go({2, 2});
  EXPECT_TRUE(game().touch.direction_changing);
  Go({3, 1});
  EXPECT_EQ(floor().now_direction, DirectionCode::UpRight);
  EXPECT_FALSE(game().touch.direction_changing);

  EXPECT_EQ(floor().pos(), (Point{2, 2}));
  EXPECT_EQ(floor().turn_count, 0);
}

// The monster has to be set to Chasing by hand for the first tap to be held back. The second,
// identical tap goes through, so the hesitation must be remembered between them.
TEST_F(Walking, ThePlayerHesitatesOnceBeforeAnAwakeMonster) {
  Play({"@.a"});
  floor().enemies.front()->chase = ChaseState::Chasing;
  Go({2, 1});
  EXPECT_EQ(floor().pos(), (Point{1, 1}));
  EXPECT_EQ(floor().turn_count, 0);
  Go({2, 1});
  EXPECT_EQ(floor().pos(), (Point{2, 1}));
}

// Ice covers squares 2 to 4. The step onto square 2 slides on past the tapped square 3 to the
// first plain floor, 5, all within one turn. Under the guard the player can stop on the ice at 4.
TEST_F(Walking, IceCarriesThePlayerOnUnlessGuarded) {
  Play({"@___.."});
  Go({3, 1});
  EXPECT_EQ(floor().pos(), (Point{5, 1}));
  EXPECT_EQ(floor().turn_count, 1);

  GetStatus(game(), StatusId::FloorGuard, 0, 0);
  quest.Wait(0.5f);
  Go({4, 1});
  EXPECT_EQ(floor().pos(), (Point{4, 1}));
}

// Squares 2 and 3 together cost 3 HP without the guard. Walking back to 2 with it costs nothing,
// and the last route crosses 3 unharmed before the spikes at 4 take about 20.
TEST_F(Walking, AGuardStopsSwampAndLavaButNotSpikes) {
  Play({"@~^!"});
  const std::int64_t full = player().player_hp;
  Go({3, 1});
  EXPECT_EQ(player().player_hp, full - 3);

  GetStatus(game(), StatusId::FloorGuard, 0, 0);
  quest.Wait(0.5f);
  Go({2, 1});
  EXPECT_EQ(player().player_hp, full - 3);
  quest.Wait(0.5f);
  Go({4, 1});
  // The 3 HP lost earlier are taken off first, so that this measures the spikes alone.
  EXPECT_NEAR(full - 3 - player().player_hp, 20, 1);
}

TEST_F(Walking, AnItemEndsTheRouteAndStaysWhenTheBagIsFull) {
  Play({"@HT."});
  // Leaves one free place: the item on square 2 fills the bag, and the one on square 3 then finds
  // it full.
  GetBelongings(game(), ItemId::Throw, kMaxBelongings - 1);
  Go({4, 1});
  EXPECT_EQ(floor().pos(), (Point{2, 1}));
  EXPECT_LE(player().belongings.back(), ItemId::HealFull);

  quest.Wait(0.5f);
  Go({3, 1});
  EXPECT_TRUE(quest.Logged("アイテムがいっぱいだ！"));
  EXPECT_EQ(floor().sp_objs.size(), 1u);
  // One turn for each of the two steps; the refused pick-up adds none.
  EXPECT_EQ(floor().turn_count, 2);
}

// With 30 HP taken off, about 20 are still missing afterwards, so the panel gives back about 10.
// It works once because using it turns the square into plain floor.
TEST_F(Walking, ARecoveryPanelWorksOnce) {
  Play({"@R"});
  SetHp(game(), -30);
  Go({2, 1});
  EXPECT_NEAR(player().player_hp_max - player().player_hp, 20, 1);
  EXPECT_EQ(floor().now_masu->masu_status, MasuStatus::PlainFloor);
  EXPECT_EQ(floor().turn_count, 1);
}

// The first time, (1, 1) is the one other square to land on, so the player comes down where the
// walk began.
TEST_F(Walking, ABlowAwaySquareEndsTheTurnWithOrWithoutALanding) {
  Play({"@*"});
  Go({2, 1});
  EXPECT_EQ(floor().pos(), (Point{1, 1}));
  EXPECT_EQ(floor().turn_count, 1);

  // Marking the square under the player as corridor rules it out as a landing. With none left the
  // player stays on the blow-away square, and the turn still ends.
  floor().maparr[floor().now_masu->index] = kCorridor;
  quest.Wait(0.5f);
  Go({2, 1});
  EXPECT_EQ(floor().pos(), (Point{2, 1}));
  EXPECT_EQ(floor().turn_count, 2);
}

TEST_F(Walking, ATouchOnAMonsterMeansItsSquareNotTheGroundBehindIt) {
  constexpr int kWitheredCorpse = 4;
  quest.Play({{.rows = {"###", "#.#", "#.#", "#d#", "#@#", "###"}, .monsters = {{'d', kWitheredCorpse}}}});
  const Enemy& corpse = *floor().enemies.front();
  // Gives the screen point at nine tenths of the figure's height. It follows the ray through that
  // point down to the ground to make sure that a plain ground lookup would pick a different
  // square.
  const auto head = [this](const PlayerImage& image) {
    const Vec3 top = image.direct().position() + image.top() * 0.9f;
    const Vec2 point(game().scene.main_camera->WorldToScreenPoint(top));
    // The ground under that point lies behind the body, or the touch would prove nothing.
    const Ray ray = game().scene.main_camera->ScreenPointToRay(point);
    // The distance along the ray to ground height: from a height of 10, falling 0.5 per unit, the
    // ground at 0 is 20 units away.
    const Vec3 ground = ray.origin + ray.direction * ((kGroundHeight - ray.origin.y) / ray.direction.y);
    EXPECT_NE(CellAt(ground), CellAt(image.direct().position()));
    return point;
  };
  ASSERT_GT(corpse.pi->top().y, kSquareSize);

  quest.TapAt(head(*corpse.pi));
  quest.WaitForTurn();
  EXPECT_LT(corpse.hp, corpse.max_hp);
  // Had the tap been taken for the ground behind the body, the monster's HP would not have
  // dropped; the unchanged square shows that it was an attack and not a walk.
  EXPECT_EQ(floor().pos(), (Point{1, 4}));
}

TEST_F(Walking, ATouchAnywhereOnALargeNeighbourAttacksIt) {
  constexpr int kGreedBoss = 30;
  quest.Play({{.rows = {"#####", "#...#", "#.A.#", "#.@.#", "#####"}, .monsters = {{'A', kGreedBoss}}}});
  Enemy& boss = *floor().enemies.front();
  // Both need HP to outlast three rounds of blows, or a later tap would find no boss or no player.
  boss.hp = boss.max_hp = 1'000'000;
  player().player_hp = player().player_hp_max = 1'000'000;

  // Where the body is drawn: what changes when it is hidden, well inside its outline.
  const Screenshot with = quest.Capture();
  // Hidden just for the second picture. It must be shown again before the taps, which aim at the
  // drawn body.
  boss.pi->direct().SetActive(false);
  const Screenshot without = quest.Capture();
  boss.pi->direct().SetActive(true);
  const auto drawn = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= with.width || y >= with.height) return false;
    // Four bytes a pixel, row by row. The alpha byte is left out of the comparison below.
    const auto at = static_cast<std::size_t>(4 * (y * with.width + x));
    int change = 0;
    for (int channel = 0; channel < 3; ++channel)
      change += std::abs(with.pixels[at + channel] - without.pixels[at + channel]);
    return change > 60;
  };
  constexpr int kInside = 4;
  const Camera& camera = *game().scene.main_camera;
  // The body's leftmost, rightmost and highest points, and those over the ground of another square.
  std::vector<Vec2> body;
  std::array<std::optional<Vec2>, 3> extremes;
  for (int y = 0; y < with.height; y += 2) {
    for (int x = 0; x < with.width; x += 2) {
      // Asks for changed pixels 4 to the left, right, above and below as well, which drops the
      // outline and stray specks. Near the picture's edge one of these lies outside, counts as not
      // drawn, and rules the point out.
      if (!drawn(x, y) || !drawn(x - kInside, y) || !drawn(x + kInside, y) || !drawn(x, y - kInside) ||
          !drawn(x, y + kInside))
        continue;
      // Picture rows count down from the top, while screen points count up from the bottom.
      const Vec2 point(x, with.height - y);
      const Ray ray = camera.ScreenPointToRay(point);
      const Vec3 ground = ray.origin + ray.direction * ((kGroundHeight - ray.origin.y) / ray.direction.y);
      // A point over the boss's own square would hit it by a ground lookup too, and so would prove
      // nothing.
      if (CellAt(ground) == boss.pos()) continue;
      if (!extremes[0] || point.x < extremes[0]->x) extremes[0] = point;
      if (!extremes[1] || point.x > extremes[1]->x) extremes[1] = point;
      if (!extremes[2] || point.y > extremes[2]->y) extremes[2] = point;
    }
  }
  ASSERT_TRUE(extremes[0] && extremes[1] && extremes[2]);

  for (const std::optional<Vec2>& point : extremes) {
    const std::int64_t before = boss.hp;
    quest.TapAt(*point);
    quest.WaitForTurn();
    EXPECT_LT(boss.hp, before) << point->x << ", " << point->y;
    // The points were worked out with the player standing here, so after a step the remaining taps
    // would mean nothing and the test stops.
    ASSERT_EQ(floor().pos(), (Point{2, 3}));
  }
}

TEST_F(Walking, ThePlayerAndAnAllySwapPlaces) {
  Play({"@k."});
  Go({2, 1});
  EXPECT_EQ(floor().pos(), (Point{2, 1}));
  EXPECT_EQ(floor().sp_objs.front()->pos(), (Point{1, 1}));
}

TEST_F(Walking, ForcedMovesStopAtObstaclesAndTakeNoTurn) {
  Play({"@__..B."});
  // A forced move is animated, so the square is read after the count of running animations is back
  // at 0.
  const auto landed = [this] {
    quest.WaitUntil([this] { return game().data.animating == 0; }, "the landing");
    return floor().pos().x;
  };
  // The wall is directly to the left, so neither of the 2 squares is covered. The push of 1 to the
  // right lands on ice at 2, which carries the player on to 4.
  Moved(game(), DirectionCode::Left, 2, 0.5f);
  EXPECT_EQ(landed(), 1);
  Moved(game(), DirectionCode::Right, 1, 0.5f);
  EXPECT_EQ(landed(), 4);

  floor().now_direction = DirectionCode::Right;
  // From 4, a leap of 2 would end on the obstacle at 6 and is refused. A leap of 3 passes over it
  // and lands on 7.
  EXPECT_FALSE(LongRangeMove(game(), 2, 0.5f, /*multi=*/true, /*point=*/true));
  EXPECT_EQ(landed(), 4);
  EXPECT_TRUE(LongRangeMove(game(), 3, 0.5f, /*multi=*/true, /*point=*/true));
  EXPECT_EQ(landed(), 7);
  EXPECT_EQ(floor().turn_count, 0);
}

TEST_F(Walking, TheStairsMayWaitForTheLastMonster) {
  // The wall keeps the monster away from the player, so it is still alive when the stairs are
  // reached. The step onto them costs its turn even though they refuse.
  quest.Play({Walled({"@>#a"}), Walled({"@>"})}, {.gimmicks = {GimmickId::ClearToProceed}});
  Go({2, 1});
  EXPECT_TRUE(quest.Logged("全ての敵を倒さないと先に進めない！"));
  EXPECT_EQ(game().progress.now_floor, 0);
  EXPECT_EQ(floor().turn_count, 1);
}

TEST_F(Walking, AtTheClearTheMonstersStayButNotTheirHpBars) {
  // The map has a single floor, so its stairs clear the quest.
  Play({"@>.a"});
  ASSERT_TRUE(floor().enemies.front()->hps->node().active());
  quest.TapSquare({2, 1});
  quest.WaitUntil([this] { return game().progress.cleared; }, "the clear");
  quest.Step();
  const Enemy& monster = *floor().enemies.front();
  EXPECT_TRUE(monster.body->active());
  EXPECT_FALSE(monster.hps->node().active());
}

TEST_F(Walking, TheStairsEndOnlyTheBuffsThatLastForTheFloor) {
  quest.Play({Walled({"@>"}), Walled({".@>"})});
  // The last two arguments are turns and uses. The first two buffs have neither and end with the
  // floor; Regen has 9 turns and Barrier50 has 2 uses, and both come through the stairs
  // undiminished.
  GetStatus(game(), StatusId::FloorGuard, 0, 0);
  GetStatus(game(), StatusId::FullMap, 0, 0);
  GetStatus(game(), StatusId::Regen, 9, 0);
  GetStatus(game(), StatusId::Barrier50, 0, 2);
  quest.TapSquare({2, 1});
  quest.WaitFor("STAGE 2/2");
  quest.WaitForTurn();
  ASSERT_EQ(player().status.size(), 2u);
  EXPECT_EQ(player().status[0].status_turn, 9);
  EXPECT_EQ(player().status[1].status_count, 2);
  // Floors are counted from 0, so the second is 1, and the snapshot must already hold it.
  EXPECT_EQ(game().snapshot->player.now_floor, 1);
}

}  // namespace
}  // namespace cd::dungeon
