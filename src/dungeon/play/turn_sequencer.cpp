/*
 * Runs the part of a turn after the player's action as a chain of hand-backs. EnemyTurnStart lets
 * the objects act one after another and then move together, the monsters do likewise, and
 * EndMovePhase closes with TurnEnd. No loop drives the phases: an actor's report, through
 * SpTurnNext, SpTurnEnd, EnemyTurnNext or EnemyTurnEnd, starts the next step, so an actor that
 * does not report holds up the turn. The lists in `game.turn` are taken afresh for each phase, and
 * `owes_turn` marks whose report is awaited.
 */
#include "dungeon/play/turn_sequencer.h"

#include "data/data.h"
#include "dungeon/actors/awareness.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/actors/enemy_movement.h"
#include "dungeon/actors/enemy_turn.h"
#include "dungeon/actors/object_life.h"
#include "dungeon/actors/object_turn.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/floors/visibility.h"
#include "dungeon/play/end_phase.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

/// Gives the next living actor from `place` on its act. False when none is left.
template <typename Actors>
bool NextActs(GameController& game, const Actors& actors, int& place) {
  while (place < std::ssize(actors) && actors[place]->dead) ++place;
  // `place` is the caller's own counter, so the dead it has passed stay passed: with the first of
  // three dead, 0 becomes 1, and after two reports 3 ends the phase.
  if (place >= std::ssize(actors)) return false;
  actors[place]->owes_turn = true;
  game.Start(Turn(game, *actors[place]));
  return true;
}

/// They all owe their report before the first one moves, so that only the last report ends the phase.
template <typename Actors>
void AllMove(GameController& game, Actors actors) {
  for (Actor* actor : actors) actor->owes_turn = true;
  for (auto* actor : actors) {
    if (actor->owes_turn) MoveCommand(game, *actor);
  }
}

template <typename Actors>
bool IsLastReport(const Actors& actors, Actor& reporting) {
  // Its own debt is cleared before the others are looked at, or none_of would find it still owing.
  // Of three reports the third gives true, and a repeated one stops at the exchange.
  return std::exchange(reporting.owes_turn, false) && std::ranges::none_of(actors, &Actor::owes_turn);
}

void TurnEnd(GameController& game) {
  FloorController& floor = game.floor();
  // Copies, so that an Endphase that changes the floor's lists does not break these loops.
  for (Enemy* enemy : std::vector(floor.enemies)) Endphase(game, *enemy);
  for (SpecialObject* object : std::vector(floor.sp_objs)) Endphase(game, *object);
  ++floor.turn_count;
  // Zero switches this off and is tested first, as a remainder by zero is undefined. With 30, the
  // count's step from 29 to 30 calls EnemyPresage.
  if (game.rules.enemy_pop_turn != 0 && floor.turn_count % game.rules.enemy_pop_turn == 0) EnemyPresage(game);
  EnemyMap(game);
  game.Start(EndPhaseLoad(game));
}

void EndMovePhase(GameController& game) {
  Discovered(game);
  TurnEnd(game);
}

void EnemyAllMove(GameController& game) {
  // From here on EnemyTurnNext counts as EnemyTurnEnd, so this comes before the first move.
  game.turn.enemy_attack_phase = false;
  game.turn.now_enemies = game.floor().enemies;
  // With nobody left to report, the phase has to be ended here.
  game.turn.now_enemies.empty() ? EndMovePhase(game) : AllMove(game, game.turn.now_enemies);
}

void EnemyTurn(GameController& game) {
  if (!game.turn.deathing && !NextActs(game, game.turn.now_enemies, game.floor().enemy_turn)) EnemyAllMove(game);
}

void BeginAttackPhase(GameController& game) {
  game.turn.now_enemies = game.floor().enemies;
  game.floor().enemy_turn = 0;
  EnemyTurn(game);
}

void SpAllMove(GameController& game) {
  game.turn.now_sp_objs = game.floor().sp_objs;
  game.turn.now_sp_objs.empty() ? BeginAttackPhase(game) : AllMove(game, game.turn.now_sp_objs);
}

void SpTurn(GameController& game) {
  if (!game.turn.deathing && !NextActs(game, game.turn.now_sp_objs, game.turn.sp_turn)) SpAllMove(game);
}

template <typename Visit>
void ForEnemiesBeside(const Masu& masu, Visit visit) {
  for (const DirectionCode direction : kStraightDirections) {
    const Masu* beside = masu.GetMasu(direction);
    if (beside && beside->enemy) visit(*beside->enemy);
  }
}

}  // namespace

void EnemyTurnStart(GameController& game) {
  if (game.turn.deathing) return;
  game.move.warp = false;
  game.combat.double_attack = DoubleAttack::None;
  game.data.eturn = true;
  game.turn.enemy_attack_phase = true;
  game.turn.input_ok = false;
  FloorMesh(game);
  EnemyMap(game);
  SpMap(game);
  Discovered(game);
  if (TurnEndStatus(game)) return;

  // The objects and monsters are passed over, and as TurnEnd is not reached, `turn_count` stays as
  // it is.
  if (game.player.Has(StatusId::TripleAction)) {
    CountStatus(game, StatusId::TripleAction);
    game.Start(EndPhaseLoad(game));
    return;
  }
  game.turn.now_sp_objs = game.floor().sp_objs;
  game.turn.sp_turn = 0;
  SpTurn(game);
}

Routine EnemyTurnStartWait(GameController& game) {
  const Life life(game);
  co_await Until([&game] { return game.data.animating == 0; });
  // The wait may outlast the life in which it began; then no turn starts.
  if (!life.ended()) EnemyTurnStart(game);
}

void SpTurnNext(GameController& game, SpecialObject& object) {
  if (!std::exchange(object.owes_turn, false)) return;
  ++game.turn.sp_turn;
  SpTurn(game);
}

void SpTurnEnd(GameController& game, SpecialObject& object) {
  if (IsLastReport(game.turn.now_sp_objs, object)) BeginAttackPhase(game);
}

void EnemyTurnNext(GameController& game, Enemy& enemy) {
  // Tested before the debt is cleared, since EnemyTurnEnd needs to find it still owed.
  if (!game.turn.enemy_attack_phase) return EnemyTurnEnd(game, enemy);
  if (!std::exchange(enemy.owes_turn, false)) return;
  ++game.floor().enemy_turn;
  EnemyTurn(game);
}

void EnemyTurnEnd(GameController& game, Enemy& enemy) {
  if (IsLastReport(game.turn.now_enemies, enemy)) EndMovePhase(game);
}

void CallOffHandBacks(GameController& game) {
  for (Actor* enemy : game.turn.now_enemies) enemy->owes_turn = false;
  for (Actor* object : game.turn.now_sp_objs) object->owes_turn = false;
}

// Input stays as it was: `turn.input_ok` is not among what is reset.
void CloseTurn(GameController& game) {
  game.floor().enemy_turn = 0;
  game.turn.sp_turn = 0;
  game.turn.changed_masu_num.clear();
  game.log.message_nows.clear();
  game.data.eturn = false;
}

void Discovered(GameController& game) {
  DiscoveredInRoute(game);
  for (Enemy* enemy : game.floor().enemies) RoomDiscover(game, *enemy);
}

void DiscoveredInRoute(GameController& game) {
  ForEnemiesBeside(*game.floor().now_masu, [&game](Enemy& enemy) { Discover(game, enemy); });
}

void DiscoveredSp(GameController& game, SpecialObject& object) {
  ForEnemiesBeside(*object.now_masu, [&object](Enemy& enemy) { DiscoverSp(enemy, object); });
  for (Enemy* enemy : game.floor().enemies) RoomDiscoverSp(*enemy, object.room_id, object);
}

}  // namespace cd::dungeon
