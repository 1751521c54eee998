/*
 * Plays a special object's part of a round in two calls: Turn acts or records a direction in
 * `next_move`, and MoveCommand carries that step out. Only an ally decides anything in Turn: it
 * notices monsters, strikes the first one it can aim at, and looks for a step if it struck none.
 * Objects of other types keep `None`, so MoveCommand ends at once for them. After a forced move
 * the ally's next turn waits for the landing instead of acting.
 */
#include "dungeon/actors/object_turn.h"

#include "dungeon/actors/body.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/actors/enemy_movement.h"
#include "dungeon/actors/presence.h"
#include "dungeon/floors/effects.h"
#include "dungeon/play/route_search.h"
#include "dungeon/play/turn_sequencer.h"

namespace cd::dungeon {
namespace {

Routine Strike(GameController& game, SpecialObject& ally, Aim aim) {
  TakeAim(game, ally, aim);
  Animate(ally, "attack");
  co_await Hop(game, ally);
  // The hop suspends this routine, so the square's occupant and the ally's own death are read
  // after it, not before.
  Enemy* victim = aim.masu->enemy;
  if (!victim || ally.dead) co_return;
  EffectOn(game, Effect::Hit, victim->position());
  if (!ShieldHolds(game, *victim)) Hurt(game, *victim, ally.next_attack);
}

/// It keeps with the player, and goes for a monster only from the player's side.
DirectionCode ChooseStep(const FloorController& floor, const SpecialObject& ally) {
  const DirectionCode to_player = SearchMove(floor, ally.pos(), floor.pos());
  // The test for an empty list also guards the search below, as std::ranges::min must not be given
  // an empty range.
  if (to_player != DirectionCode::None || ally.enemies.empty()) return to_player;
  const Enemy* nearest =
      std::ranges::min(ally.enemies, {}, [&](Enemy* enemy) { return Distance(ally.pos(), enemy->pos()); });
  return SearchMove(floor, ally.pos(), nearest->pos());
}

Routine AllyTurn(GameController& game, SpecialObject& ally) {
  SearchEnemy(game.floor(), ally);
  // Clearing the flag here makes a forced move cost one turn; a Faint stays in place for the turn
  // after.
  if (std::exchange(ally.pos_changed, false)) co_return co_await UntilLanded(ally);
  if (std::erase(ally.bad_status, BadStatusId::Faint) > 0) co_return;
  for (const Enemy* enemy : ally.enemies) {
    if (const auto aim = FindAim(ally, enemy->pos() - ally.pos())) co_return co_await Strike(game, ally, *aim);
  }
  ally.next_move = ChooseStep(game.floor(), ally);
}

// The squares change hands at once, while `room_id` and `in_route` keep their old values until the
// glide ends. `arrived` runs last and so sees the new ones. `direction` must lead to an existing
// square.
void Move(GameController& game, SpecialObject& object, DirectionCode direction, std::function<void()> arrived) {
  object.now_masu->LeaveObj(object);
  object.now_masu = object.now_masu->GetMasu(direction);
  object.now_masu->SetObj(object);
  Face(object, direction);
  PositionCheck(game, object);
  Glide(game, object, object.visible ? masu_enemy_speed : 0.0f, [&object, arrived = std::move(arrived)] {
    object.room_id = object.now_masu->room_id;
    object.in_route = object.now_masu->corridor();
    arrived();
  });
}

}  // namespace

Routine Turn(GameController& game, SpecialObject& object) {
  object.next_move = DirectionCode::None;
  if (!object.dead) {
    PositionCheck(game, object);
    if (object.type == SpecialObjectType::Decoy || object.type == SpecialObjectType::Ally) DiscoveredSp(game, object);
    if (object.type == SpecialObjectType::Ally) co_await AllyTurn(game, object);
  }
  SpTurnNext(game, object);
}

void MoveCommand(GameController& game, SpecialObject& object) {
  if (object.dead || object.next_move == DirectionCode::None) return SpTurnEnd(game, object);
  const FloorController& floor = game.floor();
  const auto beside_player = [&](const Masu& masu) { return Distance(masu.pos, floor.pos()) <= 1; };
  const DirectionCode step =
      StepAround(game.random(), *object.now_masu, object.next_move, [&](const Masu& masu, DirectionCode way) {
        // From beside the player it steps only to squares that are beside the player too: from
        // distance 3 it may go to 4, but not from 1 to 2.
        return IsVacant(floor, &masu) && !RouteCheck(object, masu, way) &&
               (beside_player(masu) || !beside_player(*object.now_masu));
      });
  if (step == DirectionCode::None) return SpTurnEnd(game, object);
  if (object.in_route) object.previous = object.pos();
  Move(game, object, step, [&game, &object] { SpTurnEnd(game, object); });
}

void PositionChange(GameController& game, SpecialObject& object, DirectionCode direction) {
  object.pos_changed = true;
  object.moved = game.HoldAnimating();
  Move(game, object, direction, [&object] { object.moved.Release(); });
}

void SearchEnemy(const FloorController& floor, SpecialObject& ally) {
  const auto notice = [&ally](Enemy* enemy) {
    // The list only grows here, so the count keeps a monster that is already known from being
    // entered again.
    if (enemy && !enemy->dead && std::ranges::count(ally.enemies, enemy) == 0) ally.enemies.push_back(enemy);
  };
  const Masu& own = *ally.now_masu;
  if (own.corridor()) {
    for (const Masu* masu : Neighbours(own)) notice(masu->enemy);
    return;
  }
  for (const Masu* exit : floor.ExitsOf(own.room_id)) notice(exit->enemy);
  for (Enemy* enemy : floor.enemies) {
    if (enemy->room_id == own.room_id) notice(enemy);
  }
}

}  // namespace cd::dungeon
