/*
 * Carries out what monsters do to the player and to objects. EnemyAttack is the main path:
 * HitPlayer sends the damage through Defend, the critical roll and TakeDamage, and then lets Apply
 * work through the after-effects, while HitObject is the short form for objects. On the monster's
 * own turn the attack then has to pass the turn on, by way of a counter, EnemyTurnNext or
 * AttackMoveWait. SpecialDamaged covers damage without an attacker and shares the barriers, the
 * guard passives and TakeDamage. Defensive buffs are counted as they are read, so asking for one
 * also uses it.
 */
#include "dungeon/combat/player_hits.h"

#include "data/texts.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/actors/enemy_movement.h"
#include "dungeon/actors/enemy_turn.h"
#include "dungeon/actors/object_life.h"
#include "dungeon/combat/damage.h"
#include "dungeon/combat/normal_attack.h"
#include "dungeon/combat/passives.h"
#include "dungeon/combat/player_status.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/removal.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_death.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/player_motion.h"
#include "dungeon/play/turn_sequencer.h"
#include "dungeon/play/vitals.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

constexpr float kHandBackDelay = 0.2f;
constexpr int kUntilStopped = 9999;

struct BuffValue {
  StatusId buff;
  float value;
};

// These chances are added up, not multiplied: Evade50 and Evade5 together give 0.55.
constexpr auto kEvasions = std::to_array<BuffValue>(
    {{StatusId::Evade70, 0.7f}, {StatusId::Evade50, 0.5f}, {StatusId::Evade60, 0.6f}, {StatusId::Evade5, 0.05f}});

// The value is the share that gets through, not the share blocked, so Barrier70 stands at 0.3.
constexpr auto kBarriers = std::to_array<BuffValue>({
    {StatusId::Barrier50, 0.5f},
    {StatusId::Barrier70, 0.3f},
    {StatusId::Barrier100, 0.0f},
    {StatusId::DamageCut20, 0.8f},
    {StatusId::Barrier20, 0.8f},
    {StatusId::Barrier40, 0.6f},
    {StatusId::Barrier60, 0.4f},
    {StatusId::Barrier80, 0.2f},
    {StatusId::NoDamage, 0.0f},
    {StatusId::Guard5, 0.95f},
});

// The buff is read before it is counted, because counting may end it and its last use must still
// work.
bool UseBuff(GameController& game, StatusId buff) {
  const bool held = game.player.Has(buff);
  CountStatus(game, buff);
  return held;
}

// Barriers multiply: 100 through Barrier50 and DamageCut20 becomes 50 and then 40. The loop does
// not stop at 0, so all barriers held are counted on the same hit.
std::int64_t ThroughBarriers(GameController& game, std::int64_t damage) {
  for (const auto& [buff, factor] : kBarriers) {
    if (UseBuff(game, buff)) damage = TimesTruncated(damage, factor);
  }
  return damage;
}

// All evasion buffs held are counted on each attack, whether or not it is evaded. A dizzy attacker
// adds 0.5, and each equipped copy of the passive adds its own share, 0.04 at level 1 and 0.08 at
// level 3.
float EvasionChance(GameController& game, const Enemy& attacker) {
  float avoid = attacker.Has(BadStatusId::Dizzy) ? 0.5f : 0.0f;
  for (const auto& [buff, chance] : kEvasions) {
    if (UseBuff(game, buff)) avoid += chance;
  }
  for (const ConceptSlot& slot : game.player.concepts) {
    if (Is(slot, Passive::Evasion)) avoid += Grown(slot, 0.04f, 0.02f);
  }
  return avoid;
}

/// What is left of a monster's hit after the player's defences; none when it is evaded.
std::optional<std::int64_t> Defend(GameController& game, const Enemy& attacker, std::int64_t damage) {
  damage = ReducedByLevelGap(damage, game.player.player_lv - attacker.lv);
  if (game.floor().now_masu->masu_status == MasuStatus::GuardPanel) damage = TimesTruncated(damage, 0.7f);
  damage = WithGuardPassives(ThroughBarriers(game, damage), game.player, 0.0005f);
  // Evasion is rolled after the barriers have been counted, so an evaded attack uses them up all
  // the same.
  if (Chance(game.random(), EvasionChance(game, attacker))) return std::nullopt;
  return SkillCheck(game, Chara::Tilda, 40) && AtHalfHp(game.player) ? Times(damage, 0.7f) : damage;
}

// Each critical code that succeeds adds 0.1 to the chance, and one last roll decides. A starting
// chance of 0.2 and one such code make 0.3.
bool RollCritical(Random& random, const EnemyHit& hit, float chance) {
  for (const Odds<DamageModifier>& odds : hit.special1) {
    if (Chance(random, odds.chance) && odds.code == DamageModifier::Critical) chance += 0.1f;
  }
  return Chance(random, chance);
}

void ShowImpact(GameController& game, const Masu& masu) {
  if (!game.player.Has(StatusId::Absorb)) EffectOn(game, Effect::PlayerHit, masu.position(5.0f));
}

/// False when the player dies of it. A hit that carried no damage at all gets no line.
bool TakeDamage(GameController& game, std::int64_t damage, bool nodamege) {
  // Absorb returns before SetHp, so an absorbed hit cannot kill. The damage left after the
  // defences is healed instead.
  if (game.player.Has(StatusId::Absorb)) {
    if (nodamege) return true;
    MessageLog(game, "ダメージを吸収した！");
    Heal(game, damage, true);
    return true;
  }
  if (!nodamege) MessageLog(game, Red(damage) + "のダメージを受けた。");
  game.services.sound.PlayEffectSE("damaged");
  game.services.sound.PlayCharacterVoice(get_chara_voice(game), CharaVoiceKind::Damage);
  game.floor().pi->PlayAnim("damage");
  // SetHp takes a change, not a new value, and its false result is what leads to the player's
  // death here.
  if (SetHp(game, -damage)) return true;
  PlayerDeath(game);
  return false;
}

void Inflict(GameController& game, BadStatusId status) {
  MessageLog(game, Red(bad_status_name(status)) + "状態になった！");
  PlayerBadStatus(game, status);
}

// Healing is negative damage, so it goes through the same Damaged as a hit.
void ShowHealing(GameController& game, Enemy& enemy, std::int64_t amount) {
  Damaged(game, enemy, -amount);
  EffectOn(game, Effect::Heal, enemy.position() - Vec3(0, 2, 0));
}

void Pull(GameController& game, const Enemy& enemy) {
  const Masu& here = *game.floor().now_masu;
  // The square next to the monster on the player's side, where the pull ends. A player four
  // squares away in a straight line is moved three.
  Masu* beside = enemy.now_masu->GetMasu(DirectionOf(here.pos - enemy.pos()));
  // The player's own square counts as free: when the two are already adjacent, `beside` is that
  // square, and a test for blocked alone could refuse it. On the monster's own square there is no
  // direction to pull in.
  if (&here == enemy.now_masu || !beside || (beside != &here && beside->blocked())) return;
  MovedPosition(game, *beside, Distance(here.pos, enemy.pos()), 0.5f);
}

void StealBuffs(GameController& game, Enemy& enemy) {
  const int stolen = RemoveStatus(game);
  if (stolen > 0) MessageLog(game, game.NameOf(enemy) + "は効果ステータスを吸収してパワーアップした！");
  // One Angry for each status taken, so losing three buffs strengthens the monster three times.
  for (int i = 0; i < stolen; ++i) BufStatus(game, enemy, EnemyBuff::Angry);
}

void Apply(GameController& game, Enemy& enemy, const Odds<EnemyAfterHit>& odds, std::int64_t damage) {
  // Points from the monster to the player, taken from where both stand now. An earlier
  // after-effect may have moved either of them.
  const DirectionCode away = DirectionOf(game.floor().pos() - enemy.pos());
  switch (odds.code) {
    case EnemyAfterHit::Inflict: return Inflict(game, odds.status);
    case EnemyAfterHit::Pull: return Pull(game, enemy);
    case EnemyAfterHit::Knockback: return Moved(game, away, 1, 1.0f);
    case EnemyAfterHit::Knockback3: return Moved(game, away, 3, 0.8f);
    case EnemyAfterHit::KnockbackFar: return Moved(game, away, kUntilStopped, 0.5f);
    case EnemyAfterHit::Swap: return SwapPlaces(game, enemy);
    case EnemyAfterHit::StealBuffs: return StealBuffs(game, enemy);
    case EnemyAfterHit::DispelOne: RemoveStatus(game, 1); return;
    case EnemyAfterHit::Absorb:
      MessageLog(game, game.NameOf(enemy) + "はHPを吸収した！");
      // Heals by the damage worked out for this hit, after defences and critical, not by the HP
      // that the player really lost.
      return ShowHealing(game, enemy, damage);
    case EnemyAfterHit::SealOne:
      MessageLog(game, "概念使用回数が減少した！");
      return ConceptMp(game, game.random().Int(0, rules::kPartySlots), -1);
    case EnemyAfterHit::SealAll:
      MessageLog(game, "全ての概念使用回数が減少した！");
      for (int slot = 0; slot < rules::kPartySlots; ++slot) ConceptMp(game, slot, -1);
      return;
  }
}

/// Spends a use even when the attacker is out of reach.
bool TurnToCounter(GameController& game, const Enemy& attacker) {
  // Counter is left untouched while CounterPlus is held, so one attack uses up one of them at
  // most.
  if (!UseBuff(game, StatusId::CounterPlus) && !UseBuff(game, StatusId::Counter)) return false;
  FloorController& floor = game.floor();
  if (Distance(floor.pos(), attacker.pos()) != 1) return false;
  floor.now_direction = DirectionOf(attacker.pos() - floor.pos());
  floor.pi->SetDirection(floor.now_direction);
  MessageLog(game, "反撃！");
  return true;
}

// Objects have no defences: no level gap, barriers or evasion. The hit's after-effects are not
// applied to them, and the critical chance starts at 0 whatever the gimmicks are.
void HitObject(GameController& game, SpecialObject& object, const EnemyHit& hit) {
  std::int64_t damage = Times(hit.damage, Spread(game.random()));
  if (RollCritical(game.random(), hit, 0.0f)) damage = Times(damage, 1.3f);
  ShowImpact(game, *object.now_masu);
  if (!game.player.Has(StatusId::Absorb)) game.services.sound.PlayEffectSE("damaged");
  if (Damaged(game, object, damage)) DestroySp(game, object);
}

/// False when the player evades it.
Task<bool> HitPlayer(GameController& game, Enemy& enemy, EnemyHit hit) {
  const Life life(game);
  // Judged by the hit's own damage. A hit that the defences have brought down to 0 still counts as
  // a damaging one and gets its line.
  const bool nodamege = hit.damage == 0;
  MessageLog(game, game.NameOf(enemy) + (!hit.mess.empty() ? hit.mess : nodamege ? "の特殊攻撃！" : "の攻撃！"));
  std::optional<std::int64_t> damage = Defend(game, enemy, Times(hit.damage, Spread(game.random())));
  if (!damage) {
    MessageLog(game, game.NameOf(enemy) + "の攻撃を回避した！");
    co_return false;
  }
  if (RollCritical(game.random(), hit, game.rules.Has(GimmickId::CriticalAll) ? 0.2f : 0.0f)) {
    MessageLog(game, Red("クリティカルヒット！"));
    damage = Times(*damage, 1.3f);
  }
  ShowImpact(game, *game.floor().now_masu);
  TakeDamage(game, *damage, nodamege);

  for (const Odds<EnemyAfterHit>& odds : hit.special2) {
    // Asked on each pass, because the damage or an earlier after-effect may have ended the life.
    // The remaining codes are then passed over.
    if (life.ended() || !Chance(game.random(), odds.chance)) continue;
    Apply(game, enemy, odds, *damage);
    // Both must have come to rest before the next after-effect, which works out its direction from
    // their squares.
    co_await UntilLanded(game);
    co_await UntilLanded(enemy);
  }
  co_return true;
}

}  // namespace

void SwapPlaces(GameController& game, Enemy& enemy) {
  // Kept before the first move, which changes the player's square. The monster needs the old one.
  Masu& left = *game.floor().now_masu;
  MovedPosition(game, *enemy.now_masu, 1, 1.0f);
  MovedPosition(game, enemy, left);
}

Routine EnemyAttack(GameController& game, Enemy& enemy, EnemyHit hit, bool other_turn, SpecialObject* object) {
  const Life life(game);
  if (life.ended()) co_return;

  if (object) {
    HitObject(game, *object, hit);
  } else {
    const bool landed = co_await HitPlayer(game, enemy, std::move(hit));
    if (life.ended()) co_return;
    // Comes after the after-effects and before a possible counter, for evaded attacks as well.
    ResetOrder(game);
    // An evaded attack is not countered and moves on without the delay below. With `other_turn`
    // set, no turn is passed on from here at all: that is left to the caller.
    if (!other_turn && !landed) co_return EnemyTurnNext(game, enemy);
    // CounterAttack ends the attacker's action itself, so this must return, or the turn would be
    // passed on twice.
    if (!other_turn && TurnToCounter(game, enemy)) co_return co_await CounterAttack(game, enemy);
  }
  if (other_turn) co_return;
  co_await Seconds(kHandBackDelay);
  if (!life.ended()) AttackMoveWait(game, enemy);
}

void SpecialDamaged(GameController& game, const EnemyHit& hit) {
  // A player who is already dying takes no further damage, so the death is not set off a second
  // time.
  if (game.turn.deathing) return;
  const std::int64_t spread = Times(hit.damage, Spread(game.random()));
  // No level gap, panel, evasion or critical applies here. The soul pact grows by 0.001 per level,
  // twice the step used against a monster's attack.
  if (!TakeDamage(game, WithGuardPassives(ThroughBarriers(game, spread), game.player, 0.001f), hit.damage == 0)) return;

  for (const Odds<EnemyAfterHit>& odds : hit.special2) {
    // The other after-effects need a monster to act from, and there is none here.
    if (Chance(game.random(), odds.chance) && odds.code == EnemyAfterHit::Inflict) Inflict(game, odds.status);
  }
  ResetOrder(game);
}

void EnemyHeal(GameController& game, std::int64_t amount, Enemy& enemy, Enemy* healer, bool mess) {
  if (mess && healer) MessageLog(game, game.NameOf(*healer) + "は" + game.NameOf(enemy) + "を回復した。");
  if (mess && !healer) MessageLog(game, game.NameOf(enemy) + "は自身を回復した。");
  ShowHealing(game, enemy, amount);
  // The action belongs to whoever healed, so the phase goes on from the healer when there is one.
  // `mess` affects the log lines only.
  AttackMoveWait(game, healer ? *healer : enemy);
}

}  // namespace cd::dungeon
