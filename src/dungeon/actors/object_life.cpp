/*
 * Brings floor objects into play, runs their timers and takes them away. FirstSet prepares an
 * object, new or from a record; Endphase counts down traps and spawn markers and opens gates. Both
 * ways out go through LeaveFloor, which marks the object dead and frees its square. Removed then
 * clears its looks at once, while a fatal blow in Damaged starts Death, which may also explode and
 * hurt the neighbours.
 */
#include "dungeon/actors/object_life.h"

#include "dungeon/actors/body.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/actors/object_turn.h"
#include "dungeon/actors/presence.h"
#include "dungeon/combat/player_hits.h"
#include "dungeon/floors/effects.h"
#include "dungeon/floors/removal.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/play/damage_pop.h"
#include "dungeon/play/hp_slider.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/turn_sequencer.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

using Type = SpecialObjectType;

constexpr Color kAllyBarColor{0.0f, 0.8f, 1.0f, 1.0f};
constexpr int kRevivalTurns = 4;

int DrawCountdown(Random& random) { return random.Int(3, 6); }

/// That of the party's leader, even when a resident plays instead.
int LeaderLevel(const Data& data) {
  const CharacterRef leader = data.FindCharacter(data.PartyIds(data.party_num).front());
  return leader ? leader->lv : 1;
}

void GrowTo(SpecialObject& object, int lv) {
  const auto growth = [lv](float rate) {
    return static_cast<std::int64_t>(std::floor(rate * static_cast<float>(lv - 1)));
  };
  object.lv = lv;
  object.attack += growth(object.growth_rate_attack);
  if (object.breakable()) object.hp = object.max_hp += growth(object.growth_rate_hp);
}

// Must follow GrowTo, which fills the HP to the maximum.
void Restore(SpecialObject& object, const SpecialField& record) {
  if (object.breakable()) object.hp = record.hp;
  object.bad_status = record.bad_status;
  object.now_direction = record.now_direction;
  object.target = {record.target_x, record.target_y};
  object.previous = {record.previous_x, record.previous_y};
  object.room_id = record.room_id;
  object.in_route = record.in_route;
  object.turn_count = record.turn_count;
}

/// A gate between two rooms guards the one with the higher number.
void FindGuardedRoom(const FloorController& floor, SpecialObject& gate) {
  // The loop runs on after a match, so a later room overwrites an earlier one. Rooms count from 1.
  for (int room = 1; room <= std::ssize(floor.room_route); ++room) {
    if (std::ranges::count(floor.ExitsOf(room), gate.now_masu) > 0) gate.sp_id = room;
  }
}

void WarnOfBlast(GameController& game, SpecialObject& trap) {
  trap.omen_masu = DamageOmenArea(game, std::array{trap.now_masu}, Prefab::AttackOmen);
}

// `object` is still used after RemoveSp, here and in the Vanish that follows, so its storage must
// outlast that call.
void LeaveFloor(GameController& game, SpecialObject& object) {
  object.dead = true;
  object.now_masu->LeaveObj(object);
  RemoveSp(game, object);
  DeleteOmen(object);
}

void Vanish(const SpecialObject& object) {
  Destroy(object.hps);
  Destroy(object.body);
}

void Explode(GameController& game, const SpecialObject& bomb) {
  // Sleep wins over poison when a bomb has both; one with none of the three specials does nothing.
  const bool lulls = bomb.Has(EnemySpecial::SleepBlast);
  const bool poisons = !lulls && bomb.Has(EnemySpecial::PoisonBlast);
  if (!lulls && !poisons && !bomb.Has(EnemySpecial::Explode)) return;
  EffectOn(game, Effect::Explosion, bomb.now_masu->position(kBlastHeight));
  MessageLog(game, "爆発した！");

  for (const Masu* masu : Neighbours(*bomb.now_masu)) {
    // Drawn afresh for each square, so neighbours can take different damage.
    EnemyHit hit{.damage = Times(bomb.attack, Spread(game.random()))};
    if (game.floor().ExistPlayer(*masu)) {
      if (poisons) hit.special2.push_back({EnemyAfterHit::Inflict, 0.8f, BadStatusId::Poison});
      SpecialDamaged(game, hit);
    } else if (Enemy* enemy = masu->enemy) {
      // A monster that is shielded or has just died gets no status.
      if (ShieldHolds(game, *enemy) || Hurt(game, *enemy, hit.damage)) continue;
      if (lulls || poisons) BadStatus(game, *enemy, lulls ? BadStatusId::Sleep : BadStatusId::Poison);
    } else if (SpecialObject* other = masu->obj_contain_hp(); other && Damaged(game, *other, hit.damage)) {
      // Damaged only starts the death; the caller has to report the loss of the object.
      DestroySp(game, *other);
    }
  }
}

Routine Death(GameController& game, SpecialObject& object) {
  const Hold wait = game.HoldWait();
  const ScopeExit vanish([&object] { Vanish(object); });
  LeaveFloor(game, object);
  // The bomb is already dead and off its square, so a neighbouring bomb that it sets off cannot
  // hit it in return.
  Explode(game, object);
  co_await Seconds(0.3f);
  game.services.sound.PlaySE(Se::Break);
}

/// A trap out of sight hurts nobody.
void SpringTrap(GameController& game, const SpecialObject& trap) {
  if (!trap.visible) return;
  const Masu& masu = *trap.now_masu;
  HalfExplosionOn(game, masu);
  // Only the growth is spread, and it counts the whole dungeon level: an attack of 10 with a rate
  // of 2 at level 5 gives 20 at a spread of 1.
  const float growth = Spread(game.random()) * trap.growth_rate_attack * static_cast<float>(game.rules.dangeon_lv);
  const std::int64_t damage = trap.attack + RoundHalfEven(growth);
  const bool player = game.floor().ExistPlayer(masu);
  if (!player && !masu.enemy) return;

  MessageLog(game, "爆発トラップが発動した！");
  if (player) {
    SpecialDamaged(game, {.damage = damage});
  } else if (!ShieldHolds(game, *masu.enemy)) {
    Hurt(game, *masu.enemy, damage);
  }
}

void TickTrap(GameController& game, SpecialObject& trap) {
  // A countdown of 4 goes 3, 2, 1 with the warning, then 0 with the blast, and a new countdown is
  // drawn.
  if (--trap.turn_count == 1) WarnOfBlast(game, trap);
  if (trap.turn_count != 0) return;
  SpringTrap(game, trap);
  DeleteOmen(trap);
  trap.turn_count = DrawCountdown(game.random());
}

void TickPresage(GameController& game, SpecialObject& marker) {
  if (--marker.turn_count != 0) return;
  const bool revives = marker.attack == kRevivingKind;
  // On a marker, `attack` holds the id of the monster to come, not a strength.
  const EnemySpawn spawn{.enemy_id = static_cast<int>(marker.attack), .clone = revives};
  if ((revives && game.floor().enemies.empty()) || !EnemyPop(game, *marker.now_masu, spawn)) {
    // The next tick brings it to 0 again, so the spawn is retried each turn while its square
    // refuses it, or while a reviving one has no other monster left on the floor.
    marker.turn_count = 1;
    return;
  }
  if (revives) MessageLog(game, Red(game.data.enemy_name(kRevivingKind)) + "が復活した！");
  Removed(game, marker);
}

// Any gate waits until its room has no monsters. A ClearGate also waits until no chest or item is
// left there.
bool MayOpen(const FloorController& floor, const SpecialObject& gate) {
  const auto left_to_take = [&](const SpecialObject* object) {
    return object->room_id == gate.sp_id && (object->type == Type::Chest || object->type == Type::Item);
  };
  return std::ranges::count(floor.enemies, gate.sp_id, &Enemy::room_id) == 0 &&
         (gate.type == Type::SealGate || std::ranges::none_of(floor.sp_objs, left_to_take));
}

}  // namespace

void FirstSet(GameController& game, SpecialObject& object, const SpecialField* record) {
  object.id = record ? record->id : game.progress.all_sp_count++;
  object.body->SetActive(false);
  if (object.breakable()) {
    // The recorded level gives back the same maximum HP and attack. A mine grows to the leader's
    // present level instead, even when it comes from a record.
    GrowTo(object, record ? record->lv : LeaderLevel(game.data));
  } else if (object.type == Type::Mine) {
    GrowTo(object, LeaderLevel(game.data));
  }

  if (record) {
    Restore(object, *record);
    // A trap one tick from its blast has had its warning already, and TickTrap would not show it
    // again.
    if (object.type == Type::ExplosionTrap && object.turn_count == 1) WarnOfBlast(game, object);
  } else if (object.type == Type::ExplosionTrap) {
    object.turn_count = DrawCountdown(game.random());
  } else if (object.type == Type::EnemyPresage) {
    // A reviving marker has a fixed delay; others add the draw to the count they were created
    // with.
    object.turn_count =
        object.attack == kRevivingKind ? kRevivalTurns : object.turn_count + DrawCountdown(game.random());
  }

  if (object.breakable()) AttachHpBar(game, object, 0);
  PositionCheck(game, object);
  if (object.type == Type::Decoy || object.type == Type::Ally) DiscoveredSp(game, object);
  if (object.type == Type::Ally) {
    if (object.hps) object.hps->ChangeColor(kAllyBarColor);
    SearchEnemy(game.floor(), object);
    Face(object, object.now_direction);
  }
  if (object.type == Type::SealGate || object.type == Type::ClearGate || object.type == Type::SealTrigger) {
    FindGuardedRoom(game.floor(), object);
  }
}

// As with monsters, a negative amount heals, and true tells the caller that this blow was the
// fatal one.
bool Damaged(GameController& game, SpecialObject& object, std::int64_t amount) {
  if (object.dead) return false;
  const std::int64_t taken = LoseHp(object, amount);
  if (object.visible && object.pi) {
    PopNumber(game, *object.pi, std::abs(taken), taken < 0 ? PopKind::Heal : PopKind::Blow);
  }
  if (object.hp > 0) return false;
  game.Start(Death(game, object));
  return true;
}

// Leaves without a blast, a sound or a wait, unlike Death.
void Removed(GameController& game, SpecialObject& object) {
  LeaveFloor(game, object);
  Vanish(object);
}

// Gates are tried here at each end of a turn, so one opens at the first of them that finds its
// room cleared.
void Endphase(GameController& game, SpecialObject& object) {
  if (object.dead) return;
  if (object.type == Type::ExplosionTrap) TickTrap(game, object);
  if (object.type == Type::EnemyPresage) TickPresage(game, object);
  if ((object.type == Type::SealGate || object.type == Type::ClearGate) && MayOpen(game.floor(), object))
    Removed(game, object);
}

}  // namespace cd::dungeon
