/*
 * Resolves one hit of a concept or an item. DamageHit and DamageHitSp roll the hit's `special1`
 * codes into a Blow, let FinalDamage turn that into a number, show the effect, roll the `special2`
 * after-effects and take the damage off last. DamageHit can also end early, with a fatal strike or
 * by turning the monster into a corpse. Monsters killed here go through BookKill onto the caller's
 * death list, which also feeds the kill count back into later hits of the same attack.
 */
#include "dungeon/combat/damage_hit.h"

#include "dungeon/actors/enemy_health.h"
#include "dungeon/actors/object_life.h"
#include "dungeon/combat/after_hits.h"
#include "dungeon/combat/damage_modifiers.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/removal.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_motion.h"
#include "dungeon/play/vitals.h"
#include "shell/services.h"
#include "shell/sound/sound_triggers.h"

namespace cd::dungeon {
namespace {

constexpr float kHitHeight = 5.0f;
constexpr std::int64_t kFatalDamage = 9999;

/// The player jumps onto the target, and then back unless `stay`. Ends on the landing.
Routine Leap(GameController& game, const Actor& target, bool stay) {
  const Life life(game);
  game.move.masu_count = Distance(game.floor().pos(), target.pos());
  game.move.moved = game.HoldAnimating();
  game.move.jumping = true;
  Move(game, 1.0f, false, target.now_masu, stay);
  // The second condition lets the wait finish even if the jump never reaches its landing.
  co_await Until([&] { return game.move.move_back != MoveBack::Out || life.ended(); });
  EffectOn(game, Effect::Landing, target.now_masu->position(kGroundHeight));
}

// The length of the list is the kill count that DamageHit gives to ModifyForEnemy, so a kill must
// be booked once and not twice.
void BookKill(GameController& game, Enemy& enemy, DeathList& death_enemy) {
  DestroyEnemy(game, enemy);
  death_enemy.push_back(&enemy);
}

void StrikeFatally(GameController& game, Enemy& enemy, DeathList& death_enemy) {
  game.services.sound.PlaySE(Se::Hit);
  // That is the strike's hit: the cut that shows it, which sounds a hit of its own elsewhere, keeps quiet.
  if (const Handle<Node> cut = EffectOn(game, Effect::Cut, enemy.position()))
    if (auto* cue = cut->Get<ActiveSe>()) cue->StopAllRoutines();
  MessageLog(game, game.NameOf(enemy) + "に致命の一撃！");
  // The kill is booked only if Damaged reports a death, as with an ordinary hit.
  if (Damaged(game, enemy, kFatalDamage)) BookKill(game, enemy, death_enemy);
}

// Replaces the monster by one of the corpse kind on the same square, without going through
// Damaged. The square and the name are still read after the kill is booked, which relies on killed
// monsters staying in `enemies` until the attack ends.
Routine TurnIntoCorpse(GameController& game, Enemy& enemy, DeathList& death_enemy) {
  Extinction(enemy);
  BookKill(game, enemy, death_enemy);
  EnemyCreate(game, *enemy.now_masu, {.enemy_id = kCorpseKind}, true);
  co_await Seconds(0.5f);
  MessageLog(game, game.NameOf(enemy) + "は" + Red("干からびた死体") + "になった！");
}

}  // namespace

void ShowHit(GameController& game, Effect effect, const Masu& masu) {
  EffectOn(game, effect, masu.position(kHitHeight));
}

std::int64_t PastShield(GameController& game, const Enemy& enemy, std::int64_t damage) {
  if (!enemy.shielded()) return damage;
  MessageLog(game, game.NameOf(enemy) + "は魔力で守られている！");
  return 0;
}

void LogDamage(GameController& game, const Enemy& enemy, std::int64_t damage) {
  MessageLog(game, game.NameOf(enemy) + "に" + Red(damage) + "のダメージを与えた！");
}

Routine DamageHit(GameController& game, Enemy& enemy, DeathList& death_enemy, const Hit& hit) {
  const Life life(game);
  Blow blow{hit.damage};
  for (const Odds<DamageModifier>& odds : hit.special1) {
    if (!Chance(game.random(), odds.chance)) continue;
    // Needs a monster that is already hurt and is no boss. It ends the hit at once, so the shield,
    // the remaining modifiers and the after-effects are skipped. On other monsters the code falls
    // through to ModifyForEnemy, which has no case for it and changes nothing.
    if (odds.code == DamageModifier::Fatal && !enemy.Boss() && enemy.hp != enemy.max_hp) {
      co_return StrikeFatally(game, enemy, death_enemy);
    }
    if (odds.code == DamageModifier::Leap) co_await Leap(game, enemy, false);
    ModifyForEnemy(game, blow, odds.code, enemy, static_cast<int>(death_enemy.size()));
  }
  // The shield comes after all the factors. A damage of 0 does not end the hit: the effect is
  // still shown and the after-effects are still rolled.
  const std::int64_t damage = PastShield(game, enemy, FinalDamage(game, blow, enemy.Has(BadStatusId::Injury)));
  // This leap has to wait for the final damage, because HpCheck on it decides whether the player
  // stays on the target's square or jumps back.
  if (blow.jump_move) co_await Leap(game, enemy, enemy.HpCheck(damage));
  if (life.ended()) co_return;

  ShowHit(game, hit.hit_effect, *enemy.now_masu);
  if (damage > 0) LogDamage(game, enemy, damage);
  // Counted once for each monster hit, even when the shield has left no damage.
  if (game.player.Has(StatusId::Drain)) {
    CountStatus(game, StatusId::Drain);
    Drain(game, enemy, damage);
  }

  for (const Odds<AfterHit>& odds : hit.special2) {
    if (!Chance(game.random(), odds.chance)) continue;
    // Ends the hit, so the after-effects further down the list and the damage itself are dropped.
    // With a boss the code goes on to ApplyAfterHit instead.
    if (odds.code == AfterHit::Corpse && !enemy.Boss()) co_return co_await TurnIntoCorpse(game, enemy, death_enemy);
    co_await ApplyAfterHit(game, enemy, odds, damage);
    // A mine where it lands has booked its death already.
    if (enemy.dead || life.ended()) co_return;
  }
  // The damage comes off last, so the after-effects above act on the monster before this blow is
  // subtracted.
  if (Damaged(game, enemy, damage)) BookKill(game, enemy, death_enemy);
  if (blow.jump_move) co_await UntilLanded(game);
}

// The object's version of DamageHit. It has no shield, injury or drain step, and PassThrough is
// the one after-effect that it carries out.
Routine DamageHitSp(GameController& game, SpecialObject& object, const Hit& hit) {
  Blow blow{hit.damage};
  for (const Odds<DamageModifier>& odds : hit.special1) {
    if (!Chance(game.random(), odds.chance)) continue;
    if (odds.code == DamageModifier::Leap) co_await Leap(game, object, false);
    ModifyForObject(game, blow, odds.code, object);
  }
  EffectOn(game, hit.hit_effect, object.position());
  const std::int64_t damage = FinalDamage(game, blow, false);
  if (blow.jump_move) co_await Leap(game, object, object.HpCheck(damage));

  for (const Odds<AfterHit>& odds : hit.special2) {
    if (Chance(game.random(), odds.chance) && odds.code == AfterHit::PassThrough) co_await PassThrough(game, object);
  }
  if (Damaged(game, object, damage)) DestroySp(game, object);
  if (blow.jump_move) co_await UntilLanded(game);
}

}  // namespace cd::dungeon
