/*
 * Takes hit points from a monster, gives and removes its statuses, and carries it from its last
 * hit point to its vanishing. Blows come in through Damaged, or through Hurt, which also passes a
 * kill on to DeathEnemy. Damaged sets `dead` before it starts Death, a routine that plays on over
 * later frames, so that later blows find the flag set. A blow that is survived may cross shares of
 * the maximum HP that set off specials. The end of a turn works through the statuses from one
 * table, kAilments.
 */
#include "dungeon/actors/enemy_health.h"

#include "data/data.h"
#include "dungeon/actors/body.h"
#include "dungeon/actors/enemy_abilities.h"
#include "dungeon/actors/enemy_movement.h"
#include "dungeon/actors/presence.h"
#include "dungeon/actors/reach.h"
#include "dungeon/combat/player_hits.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/removal.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/play/damage_pop.h"
#include "dungeon/play/hp_slider.h"
#include "dungeon/play/message_log.h"

namespace cd::dungeon {
namespace {

// Compared with what a single blow took, so smaller blows never add up to it.
constexpr std::int64_t kSpellBreakingDamage = 100;
constexpr int kCalledFlames = 4;

// The `boss_` fields stand in for the plain ones when the monster is a boss. Endphase tests only
// `loss` before it divides, so a row with a `loss` needs a `boss_loss` other than 0 too.
struct Ailment {
  BadStatusId status;
  Effect mark;
  /// A monster recovers one time in so many at the end of a turn; 0 for never.
  int recovery = 0;
  int boss_recovery = 0;
  /// It loses this fraction of its maximum HP each turn; 0 for nothing.
  int loss = 0;
  int boss_loss = 0;
};

// In the order of the recovery rolls. Of those that hurt, only the first that is held counts.
constexpr Ailment kAilments[] = {
    {BadStatusId::Paralysis, Effect::ParalysisMark, 20, 4},
    {BadStatusId::Confusion, Effect::ConfusionMark, 10, 2},
    {BadStatusId::Fear, Effect::FearMark, 5, 5},
    {BadStatusId::Pinned, Effect::PinnedMark, 0, 2},
    {BadStatusId::Injury, Effect::None, 0, 5},
    {BadStatusId::Lethargy, Effect::None, 0, 5},
    {BadStatusId::Poison, Effect::PoisonMark, 0, 6, 10, 100},
    {BadStatusId::DeadlyPoison, Effect::PoisonMark, 0, 6, 4, 50},
    {BadStatusId::Burn, Effect::BurnMark, 0, 6, 6, 70},
    {BadStatusId::Dizzy, Effect::DizzyMark},
    {BadStatusId::Sleep, Effect::SleepMark},
};

// A status without a row, such as Faint, has Effect::None for its mark.
Effect MarkOf(BadStatusId status) {
  const Ailment* ailment = std::ranges::find(kAilments, status, &Ailment::status);
  return ailment == std::end(kAilments) ? Effect::None : ailment->mark;
}

void LeaveDrop(GameController& game, const Enemy& enemy) {
  Masu& masu = *enemy.now_masu;
  if (!LeavesDrop(enemy.special)) return;
  if (masu.solid() || !masu.obj.empty()) return;
  EffectOn(game, Effect::Appear, masu.position(kEffectHeight));
  const std::string& model = game.data.enemy_row(enemy.enemy_id)[EnemyColumn::ModelBundle];
  CreateSpObjName(game, model, model + "Pop", masu);
}

// `enemy` is used again after each wait, so it must outlive this routine. The hold lasts as long
// as the routine does, and the HP bar goes when it ends.
Routine Death(GameController& game, Enemy& enemy) {
  const Hold wait = game.HoldWait();
  const ScopeExit remove_bar([&enemy] { Destroy(enemy.hps); });
  DeleteOmen(enemy);
  LeaveDrop(game, enemy);

  if (enemy.Has(EnemySpecial::Explode)) {
    EffectOn(game, Effect::Explosion, enemy.now_masu->position(kBlastHeight));
    if (Distance(enemy.pos(), game.floor().pos()) == 1) {
      // Half the attack, spread: an attack of 45 at a spread of 1 gives 22.5, which rounds to the
      // even 22.
      const std::int64_t damage = RoundHalfEven(static_cast<float>(enemy.attack) * Spread(game.random()) * 0.5f);
      game.Start(EnemyAttack(game, enemy, {.damage = damage, .mess = "は爆発した！"}, /*other_turn=*/true));
    }
    co_await Seconds(0.5f);
  }
  co_await Seconds(0.3f);

  EffectOn(game, enemy.Boss() ? Effect::BossEnd : Effect::EnemyEnd, enemy.position());
  // A boss keeps its body half a second longer to play its death; other bodies go at once.
  if (enemy.Boss() && enemy.body) {
    Animate(enemy, "death");
    enemy.body->DestroyAfter(0.5f);
  } else {
    Destroy(enemy.body);
  }
}

// Both the prepared special and the charge are cleared, since Turn carries on a charge for as long
// as `charge_turn` is above 0.
void BreakSpell(GameController& game, Enemy& enemy) {
  MessageLog(game, game.NameOf(enemy) + "の詠唱を中断させた！");
  enemy.next_special_attack = EnemySpecial::None;
  enemy.charge_turn = 0;
  enemy.boss_turn -= kSpellSetback;
  DeleteOmen(enemy);
}

void FallBelowHalf(GameController& game, Enemy& enemy) {
  // `clone` makes FirstSet start the copy just below half its HP, so its first wounds do not cross
  // that mark and summon another.
  const EnemySpawn clone{.enemy_id = enemy.enemy_id, .lv = enemy.lv, .clone = true};
  if (enemy.Has(EnemySpecial::Clone) && SummonEnemy(game, enemy, clone, 1)) {
    MessageLog(game, game.NameOf(enemy) + "の分身が現れた！");
  }
  if (enemy.Has(EnemySpecial::CallFlames)) {
    MessageLog(game, game.NameOf(enemy) + "は炎を呼び寄せた！！");
    for (int i = 0; i < kCalledFlames; ++i) SpRandomPop(game, Prefab::Flame);
  }
  // These wind the turn count to just before their timed specials.
  if (enemy.Has(EnemySpecial::StealBuffs)) enemy.turn_count = 0;
  // Turn adds one before it looks at the count of a chasing monster, so the next such turn stands
  // at kLateTurn; with LateStealBuffs it takes one turn more. A count already that far is left
  // alone.
  if (enemy.Has(EnemySpecial::HeatWave) && enemy.turn_count < kLateTurn) enemy.turn_count = kLateTurn - 1;
  if (enemy.Has(EnemySpecial::LateStealBuffs) && enemy.turn_count < kLateTurn) enemy.turn_count = kLateTurn - 2;
}

// Stays within the monster's own room, and does nothing, without a message, when no square there
// is vacant.
void Warp(GameController& game, Enemy& enemy) {
  std::vector<Masu*> places;
  for (Masu& masu : game.floor().masus) {
    if (masu.room_id == enemy.room_id && IsVacant(game.floor(), &masu)) places.push_back(&masu);
  }
  if (places.empty()) return;
  MessageLog(game, game.NameOf(enemy) + "はワープした！");
  MovedPosition(game, enemy, *Pick(game.random(), places));
}

// Runs after the loss, with the HP from before it. With a maximum of 200, a fall from 110 to 90
// crosses the half at 100; landing exactly on 100 counts as well. Healing crosses nothing, but a
// monster healed above a mark can cross it again.
void CrossThresholds(GameController& game, Enemy& enemy, std::int64_t old_hp) {
  const auto crossed = [&](float share) {
    const float threshold = static_cast<float>(enemy.max_hp) * share;
    return static_cast<float>(old_hp) > threshold && threshold >= static_cast<float>(enemy.hp);
  };
  if (crossed(0.5f)) FallBelowHalf(game, enemy);
  // One blow past several of these marks still warps the monster only once.
  if (crossed(0.7f) || crossed(0.4f) || crossed(0.1f)) {
    if (enemy.Has(EnemySpecial::Warp)) Warp(game, enemy);
    if (enemy.Has(EnemySpecial::FireStorm)) enemy.turn_count = 0;
  }
}

}  // namespace

bool Damaged(GameController& game, Enemy& enemy, std::int64_t amount) {
  if (enemy.dead) return false;
  // This is the sleep of a monster that has noticed nobody, not BadStatusId::Sleep, and a heal or
  // a blow of 0 ends it too.
  if (enemy.chase == ChaseState::Asleep) enemy.chase = ChaseState::Wandering;
  const std::int64_t taken = LoseHp(enemy, amount);
  if (enemy.visible && enemy.pi) PopNumber(game, *enemy.pi, std::abs(taken), taken < 0 ? PopKind::Heal : PopKind::Blow);
  if (taken > 0) Animate(enemy, "damage");
  if (taken >= kSpellBreakingDamage && enemy.next_special_attack == EnemySpecial::GrandSpell) BreakSpell(game, enemy);

  if (enemy.hp > 0) {
    // Adding `taken` back gives the HP from before the blow.
    CrossThresholds(game, enemy, enemy.hp + taken);
    return false;
  }
  // Set before Death starts, so that a kill is reported to one caller only.
  enemy.dead = true;
  game.Start(Death(game, enemy));
  return true;
}

bool Hurt(GameController& game, Enemy& enemy, std::int64_t amount) {
  const bool killed = Damaged(game, enemy, amount);
  if (killed) DeathEnemy(game, enemy);
  return killed;
}

bool ShieldHolds(GameController& game, const Enemy& enemy) {
  if (enemy.shielded()) MessageLog(game, game.NameOf(enemy) + "は魔力で守られている！");
  return enemy.shielded();
}

void Extinction(Enemy& enemy) {
  enemy.dead = true;
  DeleteOmen(enemy);
  Destroy(enemy.hps);
  Destroy(enemy.body);
}

// A status that is already held also counts as success, but it is not added twice.
bool BadStatus(GameController& game, Enemy& enemy, BadStatusId status) {
  if (enemy.dead || enemy.Has(EnemySpecial::Immune)) return false;
  if (status == BadStatusId::Faint && (enemy.Boss() || enemy.charge_turn > 0)) return false;
  if (!enemy.Has(status)) {
    enemy.bad_status.push_back(status);
    // An entry is added even for Effect::None, because `effects` and `bad_status` must keep the
    // same order and length for BadStatusRemove.
    enemy.effects.push_back(EffectOn(game, MarkOf(status), enemy.position(), enemy.body.get()));
  }
  return true;
}

void BadStatusRemove(Enemy& enemy, BadStatusId status) {
  const auto held = std::ranges::find(enemy.bad_status, status);
  if (held == enemy.bad_status.end()) return;
  // The mark has the same index as the status, so it is looked up before either list shrinks.
  const auto mark = enemy.effects.begin() + (held - enemy.bad_status.begin());
  Destroy(*mark);
  enemy.effects.erase(mark);
  enemy.bad_status.erase(held);
}

// Unlike a bad status, the same buff can be held more than once.
void BufStatus(GameController& game, Enemy& enemy, EnemyBuff buff) {
  if (enemy.dead) return;
  enemy.buf_status.push_back(buff);
  EffectOn(game, Effect::Buff, enemy.now_masu->position(kEffectHeight));
}

void Endphase(GameController& game, Enemy& enemy) {
  if (enemy.dead) return;
  const Ailment* wasting =
      std::ranges::find_if(kAilments, [&](const Ailment& a) { return a.loss && enemy.Has(a.status); });
  if (wasting != std::end(kAilments)) {
    // Integer division: poison takes 5 from a maximum of 55, and nothing from a maximum of 9. A
    // loss of 0 is skipped, as even an empty blow would go through Damaged. A monster that dies
    // here makes no recovery rolls.
    const std::int64_t loss = enemy.max_hp / (enemy.Boss() ? wasting->boss_loss : wasting->loss);
    if (loss != 0 && Hurt(game, enemy, loss)) return;
  }
  for (const Ailment& ailment : kAilments) {
    const int odds = enemy.Boss() ? ailment.boss_recovery : ailment.recovery;
    if (odds && enemy.Has(ailment.status) && OneIn(game.random(), odds)) BadStatusRemove(enemy, ailment.status);
  }
  Endphase2(enemy);
}

// HasSecondAction needs the count at 0, and MoveWait reads `attack_phase` to tell whether a step
// can still wait for the move phase.
void Endphase2(Enemy& enemy) {
  enemy.turn_move_count = 0;
  enemy.attack_phase = true;
}

}  // namespace cd::dungeon
