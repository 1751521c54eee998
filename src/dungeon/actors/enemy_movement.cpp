/*
 * Moves a monster by its own steps, by pushes, by dashes and by warps. The monster owns its new
 * square at once; its body glides after it, and Reset then deals with the arrival: a new room, a
 * mine, a trail on the floor. A step of its own goes on from there to a second action or to
 * EnemyTurnEnd. A forced move instead keeps a hold in `enemy.moved` until it lands and leaves the
 * turn alone.
 */
#include "dungeon/actors/enemy_movement.h"

#include "data/lists.h"
#include "dungeon/actors/awareness.h"
#include "dungeon/actors/body.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/actors/enemy_turn.h"
#include "dungeon/actors/object_life.h"
#include "dungeon/actors/presence.h"
#include "dungeon/actors/reach.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/turn_sequencer.h"

namespace cd::dungeon {
namespace {

// Turn sets `challenge_count` back to 0, so this limits the new routes of one action.
constexpr int kMaxReroutes = 5;

// Tells Reset whether the arrival finishes an action of the turn or only releases `enemy.moved`.
enum class Motion { Step, Forced };

void TakeSquare(Enemy& enemy, Masu& masu) {
  // The old square is cleared only while it still names this monster, so that another one standing
  // there is not wiped out.
  if (enemy.now_masu->enemy == &enemy) enemy.now_masu->LeaveEnemy();
  enemy.now_masu = &masu;
  masu.SetEnemy(enemy);
}

void FollowRoom(GameController& game, Enemy& enemy) {
  const Masu& masu = *enemy.now_masu;
  // Stores the new room and compares it with the old one in one go; a move within the same room
  // ends here.
  if (std::exchange(enemy.room_id, masu.room_id) == masu.room_id) return;
  enemy.in_route = masu.corridor();
  if (enemy.in_route) {
    enemy.target = kNowhere;
    return;
  }
  RoomEntry(game, enemy);
  // `chase` is read after RoomEntry, so a monster that no longer wanders by then gets no
  // wanderer's route.
  if (enemy.chase == ChaseState::Wandering) RouteSelect(game.random(), game.floor(), enemy);
}

void TreadOnMine(GameController& game, Enemy& enemy) {
  SpecialObject* mine = enemy.now_masu->obj_contain_type(SpecialObjectType::Mine);
  if (!mine) return;
  // Drawn while the mine still stands. The mine goes before the blow lands, since the blow can
  // warp the monster to another square. A shielded monster uses up the mine as well.
  const std::int64_t damage = Times(mine->attack, Spread(game.random()));
  EffectOn(game, Effect::MineBlast, enemy.now_masu->position(kEffectHeight));
  Removed(game, *mine);
  if (ShieldHolds(game, enemy)) return;
  if (damage > 0) MessageLog(game, game.NameOf(enemy) + "に" + Red(damage) + "のダメージを与えた！");
  Hurt(game, enemy, damage);
}

// Floor kinds outside the list stay as they are, and a square that already has the trail's kind is
// not changed again.
void LeaveTrail(GameController& game, const Enemy& enemy) {
  using enum MasuStatus;
  constexpr std::array changable_masu = {IceFloor, PlainFloor, PoisonSwamp, LavaFloor, CorridorFloor};
  constexpr std::pair<EnemySpecial, MasuStatus> kTrails[] = {{EnemySpecial::PoisonTrail, PoisonSwamp},
                                                             {EnemySpecial::LavaTrail, LavaFloor}};
  Masu& masu = *enemy.now_masu;
  for (const auto& [code, kind] : kTrails) {
    const bool changeable = std::ranges::find(changable_masu, masu.masu_status) != changable_masu.end();
    if (enemy.Has(code) && changeable && masu.masu_status != kind) ChangeMasu(game, masu, kind);
  }
}

/// The arrival on a square.
void Reset(GameController& game, Enemy& enemy, Motion motion) {
  // Taken out first: a mine may send the monster on a new forced move, with a hold of its own.
  const Hold landing = motion == Motion::Forced ? std::move(enemy.moved) : Hold();
  if (!enemy.dead) {
    Animate(enemy, "wait");
    FollowRoom(game, enemy);
    TreadOnMine(game, enemy);
  }
  // Asked again, because the mine may have killed it.
  if (!enemy.dead) LeaveTrail(game, enemy);
  // `landing` gives its hold back on return. Going further would end a turn that this move is no
  // part of.
  if (motion == Motion::Forced) return;

  // A step that earns no second action, also one that ended in death, hands back here.
  if (!HasSecondAction(enemy)) return EnemyTurnEnd(game, enemy);
  const Point offset = game.floor().pos() - enemy.pos();
  if (enemy.in_route && std::abs(offset.x) + std::abs(offset.y) == 1) DiscoveredInRoute(game);
  StartSecondAction(game, enemy);
}

void Move(GameController& game, Enemy& enemy, int squares, float speed, Motion motion) {
  PositionCheck(game, enemy);
  float seconds = enemy.visible ? masu_enemy_speed * static_cast<float>(squares) * speed : 0.0f;
  if (enemy.Has(EnemySpecial::DoubleAction)) seconds /= 2;
  Glide(game, enemy, seconds, [&game, &enemy, motion] { Reset(game, enemy, motion); });
}

// Only a monster wandering in a room looks for another route when its way is blocked; the others
// get None. The search ends when a route gives the same target again or when kMaxReroutes is
// reached.
DirectionCode StepTowards(GameController& game, Enemy& enemy, DirectionCode direction) {
  const bool rooms_sealed = game.player.Has(StatusId::EnemySealMap);
  const auto allowed = [&](const Masu& masu, DirectionCode way) {
    return CanStep(game.floor(), enemy, &masu, way) && !(rooms_sealed && masu.corridor());
  };
  while (true) {
    const DirectionCode step = StepAround(game.random(), *enemy.now_masu, direction, allowed);
    if (step != DirectionCode::None) return step;
    if (enemy.chase != ChaseState::Wandering || enemy.in_route || enemy.challenge_count >= kMaxReroutes) return step;

    const Point old_target = enemy.target;
    RouteSelect(game.random(), game.floor(), enemy);
    if (enemy.target == old_target) return step;
    // With the target on its own square there is no direction to take from it, so the old one is
    // tried again.
    if (enemy.target != enemy.pos()) direction = DirectionOf(enemy.target - enemy.pos());
    ++enemy.challenge_count;
  }
}

// Tries the straight ways other than `back`: nearest to the player first when chasing, in random
// order otherwise. At a dead end a wanderer turns round, while the others stay where they are.
DirectionCode FollowCorridor(GameController& game, Enemy& enemy) {
  const FloorController& floor = game.floor();
  const DirectionCode back = IsDiagonal(enemy.now_direction) ? DirectionCode::Up : Opposite(enemy.now_direction);
  std::vector ways(kStraightDirections.begin(), kStraightDirections.end());
  if (enemy.chase == ChaseState::Chasing) {
    // Equal distances are settled by the direction's own value, so the order does not depend on
    // the sort.
    std::ranges::sort(
        ways, {}, [&](DirectionCode way) { return std::pair(Distance(enemy.pos() + StepOf(way), floor.pos()), way); });
  } else {
    ways = random_sort_list(game.random(), std::move(ways));
  }
  for (const DirectionCode way : ways) {
    if (way != back && IsVacant(floor, enemy.now_masu->GetMasu(way))) return way;
  }
  return enemy.chase == ChaseState::Wandering ? StepTowards(game, enemy, back) : DirectionCode::None;
}

/// Moves it along that direction as far as it can step, at most `count` squares, and tells how many that were.
int SlideSquares(GameController& game, Enemy& enemy, DirectionCode direction, int count) {
  int squares = 0;
  // A negative `count` is never reached, so the slide then goes on until a step is refused.
  for (; squares != count; ++squares) {
    Masu* next = enemy.now_masu->GetMasu(direction);
    if (!CanStep(game.floor(), enemy, next, direction)) break;
    TakeSquare(enemy, *next);
  }
  return squares;
}

/// A charge outlasts being thrown about, but its warning does not.
void Stagger(GameController& game, Enemy& enemy) {
  DeleteOmen(enemy);
  if (enemy.charge_turn == 0) SetDirectionPlayer(game, enemy);
}

Routine Reappear(GameController& game, Enemy& enemy) {
  co_await NextFrame();
  Stagger(game, enemy);
  // With 0 squares the glide takes no time, but the arrival is still dealt with in Reset.
  Move(game, enemy, 0, 1.0f, Motion::Forced);
}

}  // namespace

void MoveCommand(GameController& game, Enemy& enemy) {
  // From here on, MoveWait makes a second action's step at once instead of leaving it for later.
  enemy.attack_phase = false;
  if (enemy.dead || enemy.next_move == DirectionCode::None || enemy.Has(BadStatusId::Pinned)) {
    return EnemyTurnEnd(game, enemy);
  }
  const DirectionCode step = enemy.next_move == DirectionCode::Wander ? FollowCorridor(game, enemy)
                                                                      : StepTowards(game, enemy, enemy.next_move);
  if (step == DirectionCode::None) {
    Animate(enemy, "wait");
    return EnemyTurnEnd(game, enemy);
  }
  // Noted before the square changes, and only in corridors.
  if (enemy.in_route) enemy.previous = enemy.pos();
  TakeSquare(enemy, *enemy.now_masu->GetMasu(step));
  Animate(enemy, "walk");
  Face(enemy, step);
  Move(game, enemy, 1, 1.0f, Motion::Step);
}

void Moved(GameController& game, Enemy& enemy, DirectionCode direction, int count) {
  const int squares = enemy.dead ? 0 : SlideSquares(game, enemy, direction, count);
  if (squares == 0) return;
  Stagger(game, enemy);
  // Taken only once it has really moved, since it is the arrival that gives the hold back.
  enemy.moved = game.HoldAnimating();
  Move(game, enemy, squares, 1.0f, Motion::Forced);
}

// Its own square is allowed; one held by another monster is refused.
void MovedPosition(GameController& game, Enemy& enemy, Masu& masu) {
  if (enemy.dead || (masu.enemy && masu.enemy != &enemy)) return;
  TakeSquare(enemy, masu);
  // Taken before the routine starts, so that UntilLanded also waits through the frame before the
  // arrival.
  enemy.moved = game.HoldAnimating();
  game.Start(Reappear(game, enemy));
}

// Goes the way it faces. Unlike Moved it neither turns the monster nor removes its omen.
bool LongRangeMove(GameController& game, Enemy& enemy, int range, float speed) {
  const int squares = SlideSquares(game, enemy, enemy.now_direction, range);
  if (squares == 0) return false;
  enemy.moved = game.HoldAnimating();
  Move(game, enemy, squares, speed, Motion::Forced);
  return true;
}

void SetDirectionPlayer(const GameController& game, Enemy& enemy) {
  const DirectionCode direction = DirectionOf(game.floor().pos() - enemy.pos());
  // On the same square there is no direction, and the old facing stays.
  if (direction != DirectionCode::None) enemy.now_direction = direction;
}

}  // namespace cd::dungeon
