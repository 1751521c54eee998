/*
 * A monster's attack runs from choice to result in stages. AttackSelect aims and either starts a
 * charge or stores the special and starts Attack. That waits for the player to rest, plays the
 * shot or jump and then resolves whatever is on the aimed square at that moment, while a special
 * is released in place of these last two stages. An attack cut short must still hand the turn
 * back, as the sequencer waits for it.
 */
#include "dungeon/actors/enemy_attack.h"

#include "dungeon/actors/body.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/actors/enemy_turn.h"
#include "dungeon/actors/object_life.h"
#include "dungeon/actors/presence.h"
#include "dungeon/actors/special_attacks.h"
#include "dungeon/actors/targeting.h"
#include "dungeon/combat/player_hits.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/removal.h"
#include "dungeon/play/message_log.h"
#include "engine/core/tween.h"

namespace cd::dungeon {
namespace {

constexpr std::array kShootingKinds = {7, 8, 9, 11, 12, 21, 29, 42, 48};
constexpr float kShotSecondsPerSquare = 0.2f;
constexpr std::int64_t kBite = 9999;

using AfterHitRule = std::pair<EnemySpecial, Odds<EnemyAfterHit>>;

// One attack in three carries one of these in place of its damage.
constexpr AfterHitRule kHarmlessShots[] = {
    {EnemySpecial::ParalysisShot, {EnemyAfterHit::Inflict, 0.8f, BadStatusId::Paralysis}},
    {EnemySpecial::PoisonShot, {EnemyAfterHit::Inflict, 0.8f, BadStatusId::Poison}},
};

constexpr AfterHitRule kAfterHits[] = {
    {EnemySpecial::SealHit, {EnemyAfterHit::SealOne, 0.5f}},
    {EnemySpecial::SwapHit, {EnemyAfterHit::Swap}},
    {EnemySpecial::KnockbackHit, {EnemyAfterHit::Knockback}},
    {EnemySpecial::PullHit, {EnemyAfterHit::Pull}},
    {EnemySpecial::Knockback3Hit, {EnemyAfterHit::Knockback3}},
    {EnemySpecial::KnockbackFarHit, {EnemyAfterHit::KnockbackFar}},
    {EnemySpecial::DispelHit, {EnemyAfterHit::DispelOne, 0.5f}},
    {EnemySpecial::ParalysisHit, {EnemyAfterHit::Inflict, 0.2f, BadStatusId::Paralysis}},
    {EnemySpecial::PoisonHit, {EnemyAfterHit::Inflict, 0.2f, BadStatusId::Poison}},
};

EnemyHit PlainHit(const Enemy& enemy) {
  EnemyHit hit{.damage = enemy.next_attack};
  if (enemy.Has(EnemySpecial::CriticalHit)) hit.special1.push_back({DamageModifier::Critical});
  return hit;
}

EnemyHit HitOnPlayer(Random& random, const Enemy& enemy) {
  // Each code draws for itself in table order. A monster with both gets paralysis in 1 of 3
  // attacks, poison in 2 of 9 and its normal hit in 4 of 9.
  for (const auto& [code, after] : kHarmlessShots) {
    if (enemy.Has(code) && OneIn(random, 3)) return {.special2 = {after}};
  }
  EnemyHit hit = PlainHit(enemy);
  for (const auto& [code, after] : kAfterHits) {
    if (enemy.Has(code)) hit.special2.push_back(after);
  }
  return hit;
}

void Eat(GameController& game, Enemy& eater, Enemy& victim) {
  // When the bite reports failure, the eater gets neither buff nor healing and just ends its turn.
  if (!Damaged(game, victim, kBite)) return AttackMoveWait(game, eater);
  MessageLog(game, game.NameOf(eater) + "は" + game.NameOf(victim) + "を食べた！");
  RemoveEnemy(game, victim);
  DestroyEnemy(game, victim, Reward::None);
  BufStatus(game, eater, EnemyBuff::Fed);
  // A sixth of the eater's own maximum, whatever the victim had: 300 gives 50.
  EnemyHeal(game, eater.max_hp / 6, eater, nullptr, /*mess=*/false);
}

Routine AttackFinish(GameController& game, Enemy& enemy) {
  const Masu& masu = *enemy.attack_masu;
  // Applied now and not when aiming, so it reflects the floor and the monster as they are when the
  // blow lands.
  enemy.next_attack = Strengthened(game.floor(), enemy, enemy.next_attack);

  // The order matters on a shared square: a chest is taken first and shields the rest, then come
  // another monster, the player and an object with HP. On an empty square the attack misses and
  // only ends the turn.
  if (SpecialObject* chest = masu.obj_contain_type(SpecialObjectType::Chest)) {
    Removed(game, *chest);
    MessageLog(game, game.NameOf(enemy) + "は宝箱を取った！");
  } else if (masu.enemy && masu.enemy != &enemy) {
    if (enemy.Has(EnemySpecial::Eater)) co_return Eat(game, enemy, *masu.enemy);
    EffectOn(game, Effect::Hit, masu.enemy->position());
    Hurt(game, *masu.enemy, enemy.next_attack);
  } else if (game.floor().ExistPlayer(masu)) {
    co_return co_await EnemyAttack(game, enemy, HitOnPlayer(game.random(), enemy), /*other_turn=*/false);
  } else if (SpecialObject* object = masu.obj_contain_hp()) {
    co_return co_await EnemyAttack(game, enemy, PlainHit(enemy), /*other_turn=*/false, object);
  }
  AttackMoveWait(game, enemy);
}

Routine Shoot(GameController& game, const Enemy& enemy) {
  const Vec3 from = enemy.now_masu->position(kEffectHeight);
  const Vec3 to = enemy.attack_masu->position(kEffectHeight);
  const Handle<Node> shot = EffectOn(game, Effect::EnemyShot, from);
  // Runs however the routine ends, so the shot does not stay behind.
  const ScopeExit remove([shot] { Destroy(shot); });
  // The time grows with the distance: three squares take 0.6 seconds.
  co_await TweenFloat(game, 0.0f, 1.0f, static_cast<float>(enemy.masu_count) * kShotSecondsPerSquare, [=](float flown) {
    if (shot) shot->SetPosition(Lerp(from, to, flown));
  });
}

}  // namespace

bool AttackSelect(GameController& game, Enemy& enemy, Point offset) {
  // A special that is already set was chosen earlier, so nothing is drawn or aimed again and it is
  // released now.
  if (enemy.next_special_attack == EnemySpecial::None) {
    const std::optional<AttackChoice> choice = ChooseAttack(game.random(), game.floor(), enemy, offset);
    if (!choice) return false;
    if (choice->aim) TakeAim(game, enemy, *choice->aim);
    if (choice->special == EnemySpecial::Betrayal) enemy.gvolmo_flg = true;
    if (choice->charged) {
      game.Start(AttackReserve(game, enemy, choice->special));
      return true;
    }
    enemy.next_special_attack = choice->special;
  }
  game.Start(Attack(game, enemy));
  return true;
}

Routine Attack(GameController& game, Enemy& enemy) {
  co_await UntilPlayerRests(game);
  enemy.next_move = DirectionCode::None;
  Animate(enemy, enemy.next_special_attack == EnemySpecial::BloodDrain ? "attack47" : "attack");
  DeleteOmen(enemy);
  if (enemy.next_special_attack != EnemySpecial::None) co_return co_await ReleaseSpecial(game, enemy);

  const bool shoots = std::ranges::find(kShootingKinds, enemy.enemy_id) != kShootingKinds.end();
  co_await (shoots ? Shoot(game, enemy) : Hop(game, enemy));
  // It can die while the shot flies or the jump plays, and then nothing is hit.
  if (enemy.dead) co_return AttackMoveWait(game, enemy);
  co_await AttackFinish(game, enemy);
}

}  // namespace cd::dungeon
