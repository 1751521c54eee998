/*
 * Runs the swing at the square in front, on the player's turn and as a counter. AttackAnim picks
 * one target, in the order monster, chest, object, thin air, awaits the matching strike routine,
 * and then starts the enemy turn or calls itself for a follow-up. CounterAttack uses StrikeEnemy
 * alone and goes on with the enemy phase. BeginAttack clears the fields in `combat` that belong to
 * one attack, so it has to come first in both. Because strikes pause between swing, damage and
 * recovery, both entry points check their Life before they pass the turn on.
 */
#include "dungeon/combat/normal_attack.h"

#include "data/directions.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/actors/enemy_turn.h"
#include "dungeon/actors/object_life.h"
#include "dungeon/combat/after_hits.h"
#include "dungeon/combat/area_attacks.h"
#include "dungeon/combat/attack_value.h"
#include "dungeon/combat/chests.h"
#include "dungeon/combat/damage_hit.h"
#include "dungeon/combat/player_status.h"
#include "dungeon/combat/ranges.h"
#include "dungeon/floors/effect_sounds.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/removal.h"
#include "dungeon/play/footing.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/tap_input.h"
#include "dungeon/play/turn_sequencer.h"
#include "dungeon/play/vitals.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

/// From the swing to the damage, and from there to the end of the action.
constexpr float kImpactDelay = 0.1f;
constexpr float kChestDelay = 0.12f;
constexpr float kRecovery = 0.5f;

/// Starts an attack. Gives the square in front, unless there is none or the corridor rule forbids it.
Masu* BeginAttack(GameController& game) {
  // Reset before the square is looked at, so a swing at nothing starts clean as well.
  game.combat.count_already = false;
  game.combat.now_cid = 0;
  Masu* front = game.floor().front();
  return front && !RouteCheck(game.floor(), *front) ? front : nullptr;
}

void Swing(GameController& game) {
  game.floor().pi->PlayAnim("attack");
  game.services.sound.PlayCharacterVoice(get_chara_voice(game), CharaVoiceKind::Attack);
}

bool Misses(GameController& game) {
  // Without the gimmick the test stops at its first half and nothing is drawn. With it, one swing
  // in five misses.
  if (!game.rules.Has(GimmickId::AttackMiss) || !OneIn(game.random(), 5)) return false;
  MessageLog(game, "攻撃が外れた！");
  return true;
}

/// The camera rushes at the target in the first part of the tween, and holds there for the rest.
void CriticalZoom(GameController& game) {
  constexpr int kWidest = static_cast<int>(kFieldOfView);
  constexpr int kNarrowest = 25;
  const Vec3 offset = WorldPosition(StepOf(game.floor().now_direction)) * (4.0f / kSquareSize);
  // Both callbacks below hold copies of `look`, because this function has returned long before the
  // tween ends.
  const auto look = [&scene = game.scene](Vec3 position, float field_of_view) {
    scene.camera->SetLocalPosition(position);
    scene.main_camera->field_of_view = field_of_view;
  };
  // `share` runs from 0 at the widest angle to 1 at the narrowest. Smaller angles are passed over,
  // so the time the tween needs to get from 25 down to 2 is the hold. The camera position is saved
  // here, before the first step, for the return at the end.
  TweenInt(game, kWidest, 2, 0.5f, [=](int angle) {
    const float share = static_cast<float>(kWidest - angle) / (kWidest - kNarrowest);
    if (angle >= kNarrowest) look(camera_first_pos + offset * share, static_cast<float>(angle));
  }).OnComplete([look, before = game.scene.camera->local_position()] { look(before, kFieldOfView); });
}

/// Strikes both front diagonals, if the player has the buff for it.
Routine WideSwing(GameController& game, Effect effect) {
  // Returning quietly lets the strikes await this without testing for the buff themselves.
  if (!game.player.Has(StatusId::NormalWide)) co_return;
  const FloorController& floor = game.floor();
  CountStatus(game, StatusId::NormalWide);
  EffectOn(game, effect, floor.now_masu->position(5.0f), nullptr, get_direction_eular(floor.now_direction, 0));
  co_await RoundAttack(
      game, slanting_range(),
      {get_player_attack(game, 1.0f), Effect::Cut, {{DamageModifier::AttackNormal}}, {{AfterHit::AfterAttack}}});
}

Routine ExtraHit(GameController& game, Enemy& enemy) {
  // ExtraHit goes first when both buffs are held, and only the chosen one is counted. It draws a
  // factor from 0.4 to 0.8, ExtraHitMid one from 0.7 to 0.8. With neither buff the check below
  // ends the routine.
  const StatusId buff = game.player.Has(StatusId::ExtraHit) ? StatusId::ExtraHit : StatusId::ExtraHitMid;
  if (!game.player.Has(buff)) co_return;
  const float factor = game.random().Float(buff == StatusId::ExtraHit ? 0.4f : 0.7f, 0.8f);
  co_await Seconds(kRecovery);
  // The monster may have died during the wait. Checked before the buff is counted, so no use is
  // lost on a dead target.
  if (enemy.dead) co_return;

  CountStatus(game, buff);
  MessageLog(game, "彷徨える魂の攻撃！");
  EffectOn(game, Effect::Spirit, enemy.position());
  const std::int64_t damage = get_player_attack(game, factor);
  LogDamage(game, enemy, damage);
  if (Damaged(game, enemy, damage)) DeathEnemy(game, enemy);
}

/// False when it misses.
Task<bool> StrikeEnemy(GameController& game, Enemy& enemy) {
  const Life life(game);
  Swing(game);
  if (Misses(game)) {
    co_await Seconds(kImpactDelay);
    co_return false;
  }
  std::int64_t damage = get_player_attack(game);
  // Injury raises the damage before the shield is asked, so a shielded monster still takes nothing
  // from the blow.
  if (enemy.Has(BadStatusId::Injury)) damage = Times(damage, 1.5f);
  damage = PastShield(game, enemy, damage);
  if (game.combat.critical_attack) CriticalZoom(game);
  const Effect effect = game.combat.critical_attack ? Effect::CriticalHit : Effect::Hit;
  // With the wide swing the cut replaces the normal effect, even on a critical hit.
  EffectOn(game, game.player.Has(StatusId::NormalWide) ? Effect::Cut : effect, enemy.position());
  LogDamage(game, enemy, damage);
  co_await Seconds(kImpactDelay);
  // The swing did not miss, hence true. AttackAnim and CounterAttack both look at their own Life
  // before they act on the result.
  if (life.ended()) co_return true;

  if (!enemy.dead) AttackAfter(game, enemy, damage);
  if (Damaged(game, enemy, damage)) DeathEnemy(game, enemy);
  if (!enemy.dead && !game.data.eturn) co_await ExtraHit(game, enemy);
  if (life.ended()) co_return true;

  // Set before WideSwing, so the attack values worked out for the diagonals see the flag.
  // BeginAttack clears it for the next attack.
  if (game.player.Has(StatusId::NormalWide)) game.combat.count_already = true;
  co_await WideSwing(game, Effect::WideSwing);
  co_await Seconds(kRecovery);
  co_return true;
}

Routine StrikeObject(GameController& game, SpecialObject& object) {
  const Life life(game);
  Swing(game);
  // A miss skips the wide swing too, as it does against a monster. The recovery is waited for
  // either way.
  if (!Misses(game)) {
    EffectOn(game, Effect::Hit, object.position());
    const std::int64_t damage = get_player_attack(game);
    co_await Seconds(kImpactDelay);
    if (Damaged(game, object, damage)) DestroySp(game, object);
    if (!life.ended()) co_await WideSwing(game, Effect::Sweep);
  }
  co_await Seconds(kRecovery);
}

// A chest cannot be missed and takes no damage: one swing opens it. The wide swing is left out as
// well.
Routine StrikeChest(GameController& game, SpecialObject& chest) {
  Swing(game);
  // The lid gives after the blow.
  if (const Handle<Node> blow = EffectOn(game, Effect::Hit, chest.position()))
    AddSound(*blow, game.services.sound, {.se_num = Se::Chest, .delay = kChestDelay});
  OpenChest(game, chest);
  co_await Seconds(kRecovery);
}

Routine StrikeAir(GameController& game) {
  // A follow-up can end up here when the first swing has killed its target. No empty line is
  // logged then, nor when a wide swing follows.
  const bool follow_up = game.combat.double_attack == DoubleAttack::Due;
  Swing(game);
  if (!follow_up && !game.player.Has(StatusId::NormalWide)) MessageLog(game, "");
  co_await WideSwing(game, Effect::Sweep);
}

bool RefusedByPanel(GameController& game) {
  if (game.floor().now_masu->masu_status != MasuStatus::NoAttackPanel) return false;
  MessageLog(game, "このパネルの上では通常攻撃ができない！");
  AutoModeCancel(game);
  return true;
}

}  // namespace

Routine AttackAnim(GameController& game, bool atk_btn) {
  const Life life(game);
  const Masu* front = BeginAttack(game);
  Enemy* enemy = front ? front->enemy : nullptr;
  // Each lookup runs only if those before it found nothing, so at most one of the three pointers
  // is set.
  SpecialObject* chest = front && !enemy ? front->obj_contain_type(SpecialObjectType::Chest) : nullptr;
  SpecialObject* object = front && !enemy && !chest ? ObjectToHit(*front) : nullptr;
  // A refused swing costs no turn: the input opens again and the enemies do not start. Nothing in
  // front without the button is refused silently. A chest may be opened even on a NoAttackPanel,
  // and since RefusedByPanel is then not called, its log line and the end of auto mode do not
  // happen either.
  if (!chest && ((!enemy && !object && !atk_btn) || RefusedByPanel(game))) {
    game.turn.input_ok = true;
    co_return;
  }

  bool again = false;
  // Paralysis takes the place of the strike but still uses up the turn, since `again` stays false
  // and the enemy turn starts below.
  if (Paralysis(game)) {
    if (object) co_await Seconds(kRecovery);
  } else if (enemy) {
    // A miss gives no follow-up, even when a double attack is due.
    again = co_await StrikeEnemy(game, *enemy) && game.combat.double_attack == DoubleAttack::Due;
  } else if (chest) {
    co_await StrikeChest(game, *chest);
  } else if (object) {
    co_await StrikeObject(game, *object);
  } else {
    co_await StrikeAir(game);
  }

  if (life.ended()) co_return;
  if (!again) co_return EnemyTurnStart(game);
  MessageLog(game, get_party_chara_name(game) + "のスキル発動！");
  MessageLog(game, "追加攻撃！");
  // The target is looked up afresh. Passing true makes the second swing happen even if the first
  // one left the square empty.
  co_await AttackAnim(game, true);
}

Routine CounterAttack(GameController& game, Enemy& attacker) {
  const Life life(game);
  const Masu* front = BeginAttack(game);
  // EnemyAttack has turned the player towards the attacker already, so the square in front is
  // normally the attacker's. `struck` is false after a miss, and also when there is no square, no
  // monster or a corridor corner in the way.
  const bool struck = front && front->enemy && co_await StrikeEnemy(game, *front->enemy);
  if (life.ended()) co_return;
  // Exactly one of these must run to carry the enemy phase on from this attacker. A failed counter
  // moves on the same way as an evaded attack.
  struck ? AttackMoveWait(game, attacker) : EnemyTurnNext(game, attacker);
}

}  // namespace cd::dungeon
