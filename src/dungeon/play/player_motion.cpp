/*
 * Carries the player's body between squares. The destination is normally stored in `now_masu`
 * first; `Move` then tweens the body there, while `MovingPositionCheck` reveals the map square by
 * square as the body passes. Pushes and dashes first work out how far they get and then go through
 * `ForceTo`, which takes the hold. They share `game.move`, whose `masu_count` and `jumping` must
 * be set before `Move` reads them.
 */
#include "dungeon/play/player_motion.h"

#include "dungeon/actors/awareness.h"
#include "dungeon/actors/presence.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/visibility.h"
#include "dungeon/play/arrival.h"
#include "dungeon/play/auto_mode.h"
#include "dungeon/play/footing.h"
#include "dungeon/play/message_log.h"
#include "engine/core/tween.h"

namespace cd::dungeon {
namespace {

constexpr float kStepHeight = 0.5f;
constexpr float kLeapHeight = 10.0f;
constexpr float kJumpBackSpeed = 0.3f;

/// Keeps the view in step with the squares that the body passes, and leaves a footprint on each.
void MovingPositionCheck(GameController& game, Point& tracked) {
  // `tracked` holds the square seen last. The exchange stores the new one and compares it with the
  // old, so a body that spends many frames over one square leaves a single footprint there.
  FloorController& floor = game.floor();
  const Vec3 position = floor.key->position();
  const Masu* masu = floor.At(CellAt(position));
  if (!masu || std::exchange(tracked, masu->pos) == masu->pos) return;
  PlacePrefab(game, Prefab::Footprint, position - Vec3(0.0f, 2.0f, 0.0f), *game.scene.effects);
  MovingMeshMap(game, *masu);
}

void ForceTo(GameController& game, Masu& masu, int squares, float speed) {
  // The hold comes first because a speed of 0 lands within the call below. `anim` must be false
  // there, or the two functions would call each other without end.
  game.move.moved = game.HoldAnimating();
  MovedPosition(game, masu, squares, speed, /*anim=*/false);
}

}  // namespace

void Move(GameController& game, float speed, bool slide, const Masu* toward, bool not_move_back) {
  MoveState& move = game.move;
  Node& key = *game.floor().key;
  const Vec3 end = (toward ? toward : game.floor().now_masu)->position(kActorHeight);
  const bool jumping = std::exchange(move.jumping, false);
  move.tween.Kill();
  move.moving = true;
  if (toward) move.move_back = MoveBack::Out;

  // A leap with `toward` leaves `now_masu` alone, so the second `Move`, which passes no `toward`,
  // leads back to it. That leg lands with `move_back` at `Back` and goes on to `Reset`.
  const auto land = [&game, slide, not_move_back] {
    if (game.move.move_back == MoveBack::Out && !not_move_back) {
      game.move.move_back = MoveBack::Back;
      game.move.jumping = true;
      return Move(game, kJumpBackSpeed, slide);
    }
    game.move.move_back = MoveBack::None;
    Reset(game);
  };
  if (speed == 0.0f) {
    key.SetPosition(end);
    return land();
  }

  // `speed` multiplies the time, so a larger value is slower: 3 squares at 0.5 take 1.5 times
  // `masu_speed`.
  const float seconds = masu_speed * static_cast<float>(move.masu_count) * speed;
  if (jumping) {
    move.tween = TweenJump(game, key, end, kLeapHeight, 1, seconds);
  } else if (slide) {
    move.tween = TweenMove(game, key, end, seconds).SetEase(Ease::Linear);
  } else {
    move.tween = TweenJump(game, key, end, kStepHeight, move.masu_count, seconds);
  }
  move.tween.OnUpdate([&game, tracked = CellAt(key.position())]() mutable { MovingPositionCheck(game, tracked); });
  move.tween.OnComplete(land);
}

void Moved(GameController& game, DirectionCode direction, int count, float speed) {
  const FloorController& floor = game.floor();
  Masu* reached = floor.now_masu;
  int squares = 0;
  while (Masu* next = reached->GetMasu(direction)) {
    const SquareCheck check = MasuCheck(*next);
    if (check == SquareCheck::Blocked || RouteCheck(floor, *next, direction)) break;
    reached = next;
    // Ice does not end a push. With a count of 2 and ice on the second square, the player goes on
    // to the third, and `squares` becomes 3, which lengthens the tween to match.
    if (++squares >= count && (check == SquareCheck::Free || game.player.Has(StatusId::FloorGuard))) break;
  }
  if (squares > 0) ForceTo(game, *reached, squares, speed);
}

void MovedPosition(GameController& game, Masu& masu, int count, float speed, bool anim) {
  if (anim) return ForceTo(game, masu, count, speed);
  game.floor().now_masu = &masu;
  game.move.masu_count = count;
  // Must precede `Move`, which at speed 0 arrives before it returns.
  MoveBefore(game);
  Move(game, speed, /*slide=*/true);
}

bool LongRangeMove(GameController& game, int range, float speed, bool multi, bool point) {
  const FloorController& floor = game.floor();
  Masu* reached = floor.now_masu;
  int squares = 0;
  // A range of -1 never equals `squares`, so only an obstacle ends that dash. With `multi`, a
  // blocked square ends it only as the last one of the range.
  for (; squares != range; ++squares) {
    Masu* next = reached->GetMasu(floor.now_direction);
    if (!next || next->masu_status == MasuStatus::Wall || next->gated() || (!multi && RouteCheck(floor, *next))) break;
    if (next->blocked() && (!multi || squares + 1 == range)) break;
    reached = next;
  }
  if (squares == 0 || (point && squares < range)) {
    MessageLog(game, "移動に失敗した！");
    return false;
  }
  if (point) game.move.jumping = true;
  ForceTo(game, *reached, squares, speed);
  return true;
}

void MoveBefore(GameController& game) {
  FloorController& floor = game.floor();
  const Masu& masu = *floor.now_masu;
  if (masu.room_id == floor.room_id) return;
  if (masu.corridor()) {
    for (Enemy* enemy : floor.enemies) TargetRoute(game, *enemy);
  }
  floor.room_id = masu.room_id;
  floor.in_route = masu.corridor();
  if (!floor.in_route) RouteSelect(game);
}

void MovingMeshMap(GameController& game, const Masu& masu) {
  FloorController& floor = game.floor();
  FloorMap(game, &masu);
  FloorMesh(game, &masu);
  EnemyMap(game, &masu);
  SpMap(game, &masu);
  floor.AddReachMasu(masu);
  for (Enemy* enemy : floor.enemies) PositionCheck(game, *enemy, &masu);
  for (SpecialObject* object : floor.sp_objs) PositionCheck(game, *object, &masu);
}

void HaltPlayer(GameController& game) {
  MoveState& move = game.move;
  // `now_masu` is already the destination while a walk is under way, so halting puts the body
  // there and not where it was in mid-move.
  move.tween.Kill();
  move.moved.Release();
  move.moving = move.warp = move.jumping = move.animation_move = false;
  move.move_back = MoveBack::None;
  move.masu_count = 0;
  move.direction_order.clear();
  game.floor().key->SetPosition(game.floor().now_masu->position(kActorHeight));
}

}  // namespace cd::dungeon
