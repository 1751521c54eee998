/*
 * Carries out what a blow of the player does besides its damage: statuses, drains, and moves of
 * the player or the monster. ApplyAfterHit picks the action by its code and then waits until the
 * monster has landed, so what follows finds it at rest. The drains are capped by the monster's
 * present hit points, which is why they have to run before the damage is taken off.
 */
#include "dungeon/combat/after_hits.h"

#include <algorithm>

#include "data/texts.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/actors/enemy_movement.h"
#include "dungeon/combat/attack_value.h"
#include "dungeon/combat/player_hits.h"
#include "dungeon/combat/player_status.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_motion.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

constexpr float kPassSpeed = 0.3f;

void Inflict(GameController& game, Enemy& enemy, BadStatusId status) {
  // A status that does not take is not announced.
  if (!BadStatus(game, enemy, status)) return;
  MessageLog(game, game.NameOf(enemy) + "は" + Red(bad_status_name(status)) + "状態になった！");
}

void Teleport(GameController& game, Enemy& enemy) {
  FloorController& floor = game.floor();
  // A monster sent out of a sealed room would open its gates.
  const bool room_only = std::ranges::any_of(floor.ExitsOf(floor.room_id), [](const Masu* exit) {
    return exit->obj_contain_type(SpecialObjectType::SealGate) != nullptr;
  });
  std::vector<Masu*> squares;
  for (Masu& masu : floor.masus) {
    // In a sealed room the choice is narrowed to squares with the monster's own room number.
    if (masu.blocked() || floor.ExistPlayer(masu) || (room_only && masu.room_id != enemy.room_id)) continue;
    squares.push_back(&masu);
  }
  // With no square left to choose, the monster stays where it is.
  if (!squares.empty()) MovedPosition(game, enemy, *Pick(game.random(), squares));
}

}  // namespace

Routine ApplyAfterHit(GameController& game, Enemy& enemy, Odds<AfterHit> odds, std::int64_t damage) {
  switch (odds.code) {
    case AfterHit::Inflict: Inflict(game, enemy, odds.status); break;
    case AfterHit::Drain: Drain(game, enemy, damage); break;
    case AfterHit::PassThrough: co_await PassThrough(game, enemy); break;
    case AfterHit::Knockback:
      BadStatus(game, enemy, BadStatusId::Faint);
      Moved(game, enemy, DirectionOf(enemy.pos() - game.floor().pos()), 1);
      break;
    case AfterHit::Swap:
      SwapPlaces(game, enemy);
      // The wait at the end covers the monster alone, so the player's landing is awaited here.
      co_await UntilLanded(game);
      break;
    case AfterHit::Teleport:
      if (!enemy.Boss()) Teleport(game, enemy);
      break;
    case AfterHit::AfterAttack:
      AttackAfter(game, enemy, damage);
      // Set after AttackAfter has spent its uses. From then on UseAttackBuff still reports a held
      // buff but no longer counts it, so further hits of this attack do not pay again.
      game.combat.count_already = true;
      break;
    case AfterHit::Corpse: break;
  }
  co_await UntilLanded(enemy);
}

Routine PassThrough(GameController& game, const Actor& target) {
  Masu& start = *game.floor().now_masu;
  // The start, the far square and the distance are all taken before the dash, because the dash
  // changes the player's square.
  Masu* beyond = target.now_masu->GetMasu(game.floor().now_direction);
  const int distance = Distance(start.pos, target.pos());

  game.move.animation_move = true;
  MovedPosition(game, *target.now_masu, distance, kPassSpeed);
  co_await UntilLanded(game);
  game.move.animation_move = false;

  // The far square may be null as well as blocked; in both cases the player goes back over the
  // same distance as the dash.
  if (beyond && !beyond->blocked()) {
    MovedPosition(game, *beyond, 1, kPassSpeed);
  } else {
    MovedPosition(game, start, distance, kPassSpeed);
  }
}

void Drain(GameController& game, const Enemy& enemy, std::int64_t damage) {
  MessageLog(game, "ドレイン！");
  // A blow of 50 on a monster with 12 left heals 12.
  Heal(game, std::min(damage, enemy.hp), false);
}

void AttackAfter(GameController& game, Enemy& enemy, std::int64_t damage) {
  // AsCritical heals on this buff without spending it; its use is counted here, critical or not.
  UseAttackBuff(game, StatusId::CritHeal);
  // The test stops at the first buff that is held, so with both held `Drain` keeps its use. Either
  // one also shuts out the skill below, and no roll is made for it.
  if (UseAttackBuff(game, StatusId::NormalDrain) || UseAttackBuff(game, StatusId::Drain)) {
    Drain(game, enemy, damage);
  } else if (SkillCheck(game, Chara::Petra, 1) && OneIn(game.random(), 2)) {
    MessageLog(game, get_party_chara_name(game) + "のスキル発動！");
    // The half is a whole-number division: 15 gives 7.
    Drain(game, enemy, SkillCheck(game, Chara::Petra, 30) ? damage : damage / 2);
  }
  // The buff is used before the roll, so a roll of 30 or less does not save it.
  if (UseAttackBuff(game, StatusId::NormalPoison) && game.random().Int(0, 100) > 30) {
    Inflict(game, enemy, BadStatusId::DeadlyPoison);
  }
}

}  // namespace cd::dungeon
