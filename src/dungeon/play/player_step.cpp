/*
 * Turns one direction into a turn of the player. `MoveCommand` closes input, faces the player and
 * asks `FindStride` how far the step carries; then it refuses, spends the turn in place or hands
 * over to `Step`. `Step` updates the floor and `game.move` before it starts the tween, and the
 * enemy turn follows on a timer unless the target square holds it up. A refusal has to open input
 * again, which `Refuse` does.
 */
#include "dungeon/play/player_step.h"

#include "data/lists.h"
#include "dungeon/actors/object_turn.h"
#include "dungeon/combat/player_status.h"
#include "dungeon/play/arrival.h"
#include "dungeon/play/footing.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/player_motion.h"
#include "dungeon/play/route_search.h"
#include "dungeon/play/tap_input.h"
#include "dungeon/play/turn_sequencer.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

struct Stride {
  Masu* target = nullptr;
  int squares = 0;
  bool slide = false;
};

SpecialObject* AllyOn(const Masu& masu) { return masu.obj_contain_type(SpecialObjectType::Ally); }

Stride FindStride(const GameController& game, DirectionCode direction) {
  const FloorController& floor = game.floor();
  Stride stride{.target = floor.now_masu};
  while (Masu* next = stride.target->GetMasu(direction)) {
    const SquareCheck check = MasuCheck(*next);
    if (RouteCheck(floor, *next, direction) || (check == SquareCheck::Blocked && !AllyOn(*next))) break;
    stride.target = next;
    // Plain floor gives 1 square without a slide. Two ice squares and then plain floor give 3 with
    // `slide` set. An ally's square is blocked, so it can be entered but ends the stride.
    ++stride.squares;
    const bool grips = game.player.Has(StatusId::FloorGuard) || next->obj_contain_type(SpecialObjectType::Item);
    if (check != SquareCheck::Slide || grips) break;
    stride.slide = true;
  }
  return stride;
}

/// Onward along a corridor, to a square not yet visited if there is one, and back only at a dead end.
DirectionCode Wander(GameController& game) {
  const FloorController& floor = game.floor();
  const DirectionCode back = IsDiagonal(floor.now_direction) ? DirectionCode::Up : Opposite(floor.now_direction);
  const auto ways =
      random_sort_list(game.random(), std::vector(kStraightDirections.begin(), kStraightDirections.end()));
  // The first pass takes only squares not yet reached, the second any open one. The list is
  // shuffled once, so both passes try the ways in the same order. If neither finds a way, `back`
  // is returned unchecked, and `MoveCommand` refuses it when it leads nowhere.
  for (const bool unvisited_only : {true, false}) {
    for (const DirectionCode way : ways) {
      const Masu* next = floor.now_masu->GetMasu(way);
      if (!next || way == back || next->pos == game.move.previous || (unvisited_only && floor.reached(*next))) continue;
      if (!next->blocked() || AllyOn(*next)) return way;
    }
  }
  return back;
}

void Refuse(GameController& game) {
  AutoModeCancel(game);
  game.floor().pi->PlayAnim("wait");
  game.turn.input_ok = true;
}

bool AboutToExplode(const Masu& masu) {
  const SpecialObject* trap = masu.obj_contain_type(SpecialObjectType::ExplosionTrap);
  return trap && trap->turn_count == 1;
}

/// On these squares something happens first, and the enemy phase waits for the arrival.
bool HoldsUpTheTurn(const GameController& game, const Masu& masu) {
  using enum MasuStatus;
  const MasuStatus kind = masu.masu_status;
  return masu.obj_contain_type(SpecialObjectType::Item) || kind == BlowAway || kind == RecoveryPanel ||
         kind == QuestionPanel || (kind == Stairs && StairsWork(game));
}

/// The monsters set off shortly before the player stops, so that all seem to walk together.
Routine MoveCommandWait(GameController& game, int squares) {
  // `Life` is made before the wait and asked after it, so that no enemy turn starts if it has
  // ended in the meantime. The wait matches the tween, since `Step` moves at speed 1.
  const Life life(game);
  co_await Seconds(masu_speed * static_cast<float>(squares) - masu_enemy_speed);
  if (!life.ended()) EnemyTurnStart(game);
}

void Step(GameController& game, DirectionCode direction, const Stride& stride) {
  FloorController& floor = game.floor();
  if (SpecialObject* ally = AllyOn(*stride.target)) PositionChange(game, *ally, Opposite(direction));
  // Taken before `now_masu` changes; `Wander` will not choose this square on the next step unless
  // it is the way back.
  game.move.previous = floor.pos();
  game.move.caution = false;
  game.move.masu_count = stride.squares;
  game.move.warp = HoldsUpTheTurn(game, *stride.target);
  floor.now_masu = stride.target;
  floor.pi->PlayAnim(stride.slide ? "wait" : "walk");
  MessageLog(game, "");
  Move(game, 1.0f, stride.slide);
  MoveBefore(game);
  if (!game.move.warp) game.Start(MoveCommandWait(game, stride.squares));
}

}  // namespace

void MoveCommand(GameController& game, DirectionCode direction) {
  game.turn.input_ok = false;
  if (direction == DirectionCode::Wander) direction = Wander(game);
  FacePlayer(game, direction);
  const Stride stride = FindStride(game, direction);
  if (stride.squares == 0) return Refuse(game);

  // By hand, the first step to a square within a monster's reach is refused and sets `caution`.
  // The same command again finds it set and goes through, and `Step` clears it for the next
  // danger.
  if (game.autoplay.automode) {
    if (AboutToExplode(*stride.target)) return SwingInPlace(game);
  } else if (!AllyOn(*stride.target) && EnemyCheck(*stride.target) && !std::exchange(game.move.caution, true)) {
    game.services.sound.PlaySE(Se::Decide);
    return Refuse(game);
  }
  // A slide ends beyond the square that the queued route counted on, so the rest of the route no
  // longer fits.
  if (stride.squares > 1) game.move.direction_order.clear();
  Paralysis(game) ? EnemyTurnStart(game) : Step(game, direction, stride);
}

bool WalkTo(GameController& game, Point target) {
  std::vector<DirectionCode> route = SearchRoute(game.floor(), target);
  if (route.empty()) return false;
  game.move.direction_order = std::move(route);
  // The direction is passed by value, so `MoveCommand` may clear the queue. True means that a
  // route was found, even if its first step is then refused.
  MoveCommand(game, game.move.direction_order.front());
  return true;
}

void FacePlayer(GameController& game, DirectionCode direction) {
  if (direction != DirectionCode::None) game.floor().now_direction = direction;
  game.floor().pi->SetDirection(game.floor().now_direction);
}

bool EnemyCheck(const Masu& masu) {
  // A diagonal neighbour counts only when neither side is in a corridor; a straight one counts
  // wherever it stands, as long as it is awake.
  return std::ranges::any_of(kDirections, [&masu](DirectionCode direction) {
    const Masu* beside = masu.GetMasu(direction);
    const Enemy* enemy = beside ? beside->enemy : nullptr;
    return enemy && enemy->chase != ChaseState::Asleep &&
           !(IsDiagonal(direction) && (masu.corridor() || enemy->in_route));
  });
}

}  // namespace cd::dungeon
