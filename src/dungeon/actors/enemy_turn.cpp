/*
 * Decides what a monster does with its turn and starts it. Turn goes down a fixed order: a lost
 * turn, confusion, a charge under way, specials that are due, and only then Pursue, which chooses
 * a goal and may leave the rest to Engage. A step is usually just recorded by MoveWait and made
 * later by MoveCommand. Every branch has to lead to a single hand-back, so one that has started an
 * action must not run on into the next.
 */
#include "dungeon/actors/enemy_turn.h"

#include "dungeon/actors/body.h"
#include "dungeon/actors/enemy_abilities.h"
#include "dungeon/actors/enemy_attack.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/actors/enemy_movement.h"
#include "dungeon/actors/presence.h"
#include "dungeon/actors/special_attacks.h"
#include "dungeon/actors/targeting.h"
#include "dungeon/floors/effects.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/turn_sequencer.h"

namespace cd::dungeon {
namespace {

// Turn compares the remainder with 1, so the panels change at counts 1, 6, 11 and so on.
constexpr int kPanelChangePeriod = 5;

bool LosesTurn(GameController& game, Enemy& enemy) {
  // The flag costs one turn and is cleared by the reading. The decrement undoes what Turn has just
  // added for a chasing monster, so its timed specials do not come closer.
  if (std::exchange(enemy.sickness, false)) {
    --enemy.turn_count;
    return true;
  }
  if (enemy.Has(BadStatusId::Faint)) {
    EffectOn(game, Effect::Faint, enemy.position());
    BadStatusRemove(enemy, BadStatusId::Faint);
    return true;
  }
  // Costs about every second turn and is not cured by it.
  if (enemy.Has(BadStatusId::Paralysis) && OneIn(game.random(), 2)) {
    EffectOn(game, Effect::Paralysis, enemy.position());
    return true;
  }
  if (enemy.Has(BadStatusId::Sleep)) {
    // A boss sleeps on in half of its turns, other monsters in 7 of 8. One that wakes goes on to
    // act in the same turn.
    if (enemy.Boss() ? OneIn(game.random(), 2) : !OneIn(game.random(), 8)) return true;
    BadStatusRemove(enemy, BadStatusId::Sleep);
  }
  return false;
}

Routine HitItself(GameController& game, Enemy& enemy) {
  co_await UntilPlayerRests(game);
  MessageLog(game, game.NameOf(enemy) + "は自分自身を攻撃した！" + Red(enemy.attack) + "のダメージを受けた！");
  Hurt(game, enemy, enemy.attack);
  // Also called after a fatal blow, since the turn must still be handed back.
  MoveWait(game, enemy, DirectionCode::None);
}

/// True when confusion has taken its action.
bool Blunders(GameController& game, Enemy& enemy) {
  const int odds = enemy.Boss() ? 4 : 3;
  if (!enemy.Has(BadStatusId::Confusion)) return false;
  // The second roll is made only when the first fails. A normal monster hits itself in 1/3 of its
  // turns, stumbles in 2/9 and acts as usual in 4/9; for a boss these are 1/4, 3/16 and 9/16.
  if (OneIn(game.random(), odds)) {
    game.Start(HitItself(game, enemy));
    return true;
  }
  if (!OneIn(game.random(), odds)) return false;
  MoveWait(game, enemy, static_cast<DirectionCode>(game.random().Int(-1, std::ssize(kDirections))));
  return true;
}

/// Attacks the target at `offset`, flees from it, or heads for it.
void Engage(GameController& game, Enemy& enemy, Point offset) {
  // Attacks are judged by `offset`, but walking and fleeing follow the monster's own target when
  // it has one.
  const Point way = enemy.target != kNowhere ? enemy.target - enemy.pos() : offset;
  if (enemy.Has(BadStatusId::Fear) || (enemy.Has(EnemySpecial::Flee) && OneIn(game.random(), 5))) {
    // There is no fleeing in a corridor; it stands still.
    if (enemy.in_route) return MoveWait(game, enemy, DirectionCode::None);
    offset = -way;
  } else if (AttackSelect(game, enemy, offset)) {
    return;
  } else if (enemy.Has(EnemySpecial::KeepDistance) || (enemy.Has(EnemySpecial::WoundedDash) && enemy.wounded())) {
    // Without a free side step it goes on below with the plain `offset`.
    const DirectionCode aside = SideStep(game.random(), game.floor(), enemy, offset);
    if (aside != DirectionCode::None) return MoveWait(game, enemy, aside);
  } else {
    if (enemy.in_route) return MoveWait(game, enemy, DirectionCode::Wander);
    offset = way;
  }

  // Such a monster prepares this attack where others would take the step.
  if (enemy.Has(EnemySpecial::FallingStar)) {
    game.Start(AttackReserve(game, enemy, EnemySpecial::FallingStar));
  } else {
    MoveWait(game, enemy, DirectionOf(offset));
  }
}

void Pursue(GameController& game, Enemy& enemy) {
  Random& random = game.random();
  if (enemy.Has(EnemySpecial::Aimless))
    return MoveWait(game, enemy, DirectionOf({random.Int(-1, 2), random.Int(-1, 2)}));
  if (enemy.chase == ChaseState::Asleep) return MoveWait(game, enemy, DirectionCode::None);

  // Remains the goal of a chasing monster in a room when stealth hides the player and no object is
  // noticed.
  Point goal = enemy.target;
  if (enemy.chase == ChaseState::Chasing && !game.player.Has(StatusId::Stealth)) {
    goal = ChaseTarget(random, game.floor(), enemy);
  } else if (const SpecialObject* object = NoticedObject(enemy)) {
    goal = object->pos();
  } else if (enemy.in_route) {
    return MoveWait(game, enemy, DirectionCode::Wander);
  } else if (enemy.chase == ChaseState::Wandering) {
    // A wanderer that has noticed nothing leaves here, so it neither heals, summons nor attacks.
    return MoveWait(game, enemy, DirectionOf(goal - enemy.pos()));
  }

  if (Enemy* patient = ChoosePatient(random, enemy)) {
    game.Start(Heal(game, enemy, *patient));
  } else if (SummonCorpses(game, enemy)) {
    MoveWait(game, enemy, DirectionCode::None);
  } else if (enemy.Has(EnemySpecial::ShieldedBoss)) {
    FollowBossScript(game, enemy);
  } else {
    Engage(game, enemy, goal - enemy.pos());
  }
}

}  // namespace

Routine Turn(GameController& game, Enemy& enemy) {
  // A dead monster still owes its hand-back.
  if (enemy.dead) co_return EnemyTurnNext(game, enemy);
  if (enemy.chase == ChaseState::Chasing) ++enemy.turn_count;
  enemy.challenge_count = 0;
  PositionCheck(game, enemy);

  if (LosesTurn(game, enemy)) {
    // HasSecondAction accepts only 0, so a lost turn costs a double actor both of its actions.
    // Endphase2 sets the count back.
    enemy.turn_move_count = -1;
    co_return MoveWait(game, enemy, DirectionCode::None);
  }
  if (Blunders(game, enemy)) co_return;
  if (enemy.Boss() && enemy.Has(BadStatusId::Fear) && OneIn(game.random(), 2))
    BadStatusRemove(enemy, BadStatusId::Fear);

  // Comes before the timed specials, so a charge once begun is not replaced by another attack.
  if (enemy.charge_turn > 0) {
    co_await AttackReserve(game, enemy, enemy.next_special_attack);
  } else if (enemy.Has(EnemySpecial::PanelChange) && enemy.turn_count % kPanelChangePeriod == 1) {
    co_await ChangePanels(game, enemy);
  } else if (const EnemySpecial due = TimedSpecial(enemy); due != EnemySpecial::None) {
    co_await AttackReserve(game, enemy, due);
  } else {
    Pursue(game, enemy);
  }
}

void MoveWait(GameController& game, Enemy& enemy, DirectionCode step) {
  // A rooted monster still hands back, only without a step.
  enemy.next_move = enemy.Has(EnemySpecial::Rooted) ? DirectionCode::None : step;
  // A second action in the move phase has no later phase in which to make its step.
  if (enemy.turn_move_count > 0 && !enemy.attack_phase) {
    MoveCommand(game, enemy);
  } else {
    EnemyTurnNext(game, enemy);
  }
}

// Poison and burns take away the second action. `owes_turn` refuses it to a monster whose turn is
// no longer open.
bool HasSecondAction(const Enemy& enemy) {
  const bool wasting =
      enemy.Has(BadStatusId::Poison) || enemy.Has(BadStatusId::DeadlyPoison) || enemy.Has(BadStatusId::Burn);
  return enemy.Has(EnemySpecial::DoubleAction) && enemy.turn_move_count == 0 && !wasting && !enemy.dead &&
         enemy.owes_turn;
}

void StartSecondAction(GameController& game, Enemy& enemy) {
  // Raised before Turn runs, so that the second action cannot earn a third.
  enemy.turn_move_count = 1;
  game.Start(Turn(game, enemy));
}

void AttackMoveWait(GameController& game, Enemy& enemy) {
  // Otherwise a step recorded earlier would still be made in the move phase.
  enemy.next_move = DirectionCode::None;
  if (HasSecondAction(enemy)) {
    StartSecondAction(game, enemy);
  } else {
    EnemyTurnNext(game, enemy);
  }
}

}  // namespace cd::dungeon
