/*
 * Works out a hit's damage in two stages. The caller first passes the hit's codes one by one to
 * ModifyForEnemy or ModifyForObject, which change the Blow in the order of arrival: a code may
 * multiply what the earlier ones left, or overwrite it. Codes that both kinds of target share end
 * in ModifyForAny. FinalDamage then adds the player's panel, buffs, passives, skill and level, as
 * far as the Blow's two flags still allow.
 */
#include "dungeon/combat/damage_modifiers.h"

#include <algorithm>

#include "data/data.h"
#include "dungeon/combat/attack_value.h"
#include "dungeon/combat/damage.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

constexpr int kMiddleRarity = 3;
constexpr std::int64_t kLethalDamage = 9999;

/// Adds `each` of the damage `count` times.
void Raise(Blow& blow, float each, auto count) {
  // With `each` at 0.05 and a count of 10 the factor is 1.5. A count of 0 leaves the damage as it
  // is.
  blow.damage = TimesTruncated(blow.damage, 1.0f + each * static_cast<float>(count));
}

// The distance is measured from `combat.starting`, not from where the player stands now. The bonus
// stops at double damage: with 0.2 and 5, a distance of 3 gives 1.6, 5 gives 2.0, and 6 or more
// stays at 2.0. The limit times `each` must be 1, or the factor would jump there.
void RaiseByDistance(const GameController& game, Blow& blow, const Actor& target, float each, int doubled_beyond) {
  const int distance = Distance(game.combat.starting, target.pos());
  distance > doubled_beyond ? Raise(blow, 1.0f, 1) : Raise(blow, each, distance);
}

// Rarities of 5, 4 and 1 give 2 + 1 - 2 = 1. A positive sum feeds RarityHigh and a negative one
// RarityLow, so at most one of the two codes raises the damage. Empty slots, with id 0, must be
// skipped, as they have no rarity to compare.
int RarityAboveMiddle(const GameController& game) {
  int sum = 0;
  for (const ConceptSlot& slot : game.player.concepts) {
    if (slot.id != 0) sum += game.data.concept_rare(slot.id) - kMiddleRarity;
  }
  return sum;
}

auto MonstersAround(const FloorController& floor) {
  return std::ranges::count_if(floor.now_masu->neighbours, [](const Masu* masu) { return masu && masu->enemy; });
}

// With `lv_buf` off, FinalDamage leaves out the level and the random spread but still applies the
// panel, buffs, passives and skill.
void UseAttackValue(GameController& game, Blow& blow, float percent) {
  blow.damage = get_player_attack(game, percent);
  blow.lv_buf = false;
}

// With both flags off, FinalDamage returns this number unchanged. A later code in the same hit can
// still raise or replace it.
void FixAt(Blow& blow, std::int64_t damage) {
  blow.damage = damage;
  blow.lv_buf = blow.other_buf = false;
}

/// The codes that treat monsters and objects alike.
void ModifyForAny(GameController& game, Blow& blow, DamageModifier code) {
  switch (code) {
    case DamageModifier::Critical: return Raise(blow, 0.5f, 1);
    case DamageModifier::AttackFull: return UseAttackValue(game, blow, 1.0f);
    case DamageModifier::AttackHalf: return UseAttackValue(game, blow, 0.5f);
    case DamageModifier::Attack70: return UseAttackValue(game, blow, 0.7f);
    case DamageModifier::RarityHigh: return Raise(blow, 0.1875f, std::max(0, RarityAboveMiddle(game)));
    case DamageModifier::RarityLow: return Raise(blow, 0.1875f, std::max(0, -RarityAboveMiddle(game)));
    case DamageModifier::JumpAfter: blow.jump_move = true; return;
    default: return;
  }
}

}  // namespace

void ModifyForEnemy(GameController& game, Blow& blow, DamageModifier code, const Enemy& enemy, int kills) {
  // A monster with 80 HP left loses 32 to HpCut40, whatever the player's level and buffs. For a
  // boss the blow is fixed at 0.
  const auto cut_hp = [&](float share) { FixAt(blow, enemy.Boss() ? 0 : TimesTruncated(enemy.hp, share)); };
  // Logged here and not in ModifyForAny, so a critical hit on an object gets the same raise
  // without a line.
  if (code == DamageModifier::Critical) MessageLog(game, Green("クリティカルヒット！"));
  switch (code) {
    case DamageModifier::SoulScaled: return Raise(blow, 0.05f, game.player.soul);
    case DamageModifier::HpCut40: return cut_hp(0.4f);
    case DamageModifier::HpCut50: return cut_hp(0.5f);
    case DamageModifier::HpCut60: return cut_hp(0.6f);
    case DamageModifier::SleepTriple: blow.damage *= enemy.Has(BadStatusId::Sleep) ? 3 : 1; return;
    // Two monsters around the player and one earlier kill give a factor of 1 + 3 * 0.375 = 2.125.
    // Adding `kills` keeps the bonus from shrinking as the attack clears its targets.
    case DamageModifier::Crowd: return Raise(blow, 0.375f, MonstersAround(game.floor()) + kills);
    case DamageModifier::Distance: return RaiseByDistance(game, blow, enemy, 0.2f, 5);
    case DamageModifier::AttackNormal: return FixAt(blow, get_player_attack(game));
    default: return ModifyForAny(game, blow, code);
  }
}

// Objects have factors of their own for several codes. What is not listed here goes to
// ModifyForAny.
void ModifyForObject(GameController& game, Blow& blow, DamageModifier code, const SpecialObject& object) {
  switch (code) {
    case DamageModifier::SoulScaled: return Raise(blow, 0.07f, game.player.soul);
    case DamageModifier::HpCut40: blow.damage = TimesTruncated(object.hp, 0.2f); return;
    case DamageModifier::ChestDouble: blow.damage *= object.type == SpecialObjectType::Chest ? 2 : 1; return;
    case DamageModifier::SleepTriple: blow.damage *= object.Has(BadStatusId::Sleep) ? 2 : 1; return;
    // A mere change of the number, unlike the fatal strike on a monster: the blow still runs
    // through FinalDamage and the after-effects. An undamaged object takes the normal damage.
    case DamageModifier::Fatal: blow.damage = object.hp < object.max_hp ? kLethalDamage : blow.damage; return;
    case DamageModifier::Crowd: return Raise(blow, 0.2f, MonstersAround(game.floor()));
    case DamageModifier::Distance: return RaiseByDistance(game, blow, object, 0.1f, 10);
    case DamageModifier::AttackNormal:
      blow.damage = get_player_attack(game);
      game.combat.count_already = true;
      return;
    default: return ModifyForAny(game, blow, code);
  }
}

std::int64_t FinalDamage(GameController& game, const Blow& blow, bool injured) {
  const PlayerState& player = game.player;
  std::int64_t damage = blow.damage;
  // The factors multiply one after another: 100 on a power panel with AttackUp20 becomes 130 and
  // then 156.
  if (blow.other_buf) {
    if (game.floor().now_masu->masu_status == MasuStatus::PowerPanel) damage = Times(damage, 1.3f);
    if (player.Has(StatusId::AttackUp20)) damage = Times(damage, 1.2f);
    if (player.Has(StatusId::AttackUp5)) damage = Times(damage, 1.05f);
    damage = WithConceptPassives(damage, player, game.floor().in_route);
    if (SkillCheck(game, Chara::Tilda, 1) && AtHalfHp(player)) damage = Times(damage, 1.2f);
    if (injured) damage = Times(damage, 1.5f);
  }
  // Level and spread come last, on top of the buffed value. With `lv_buf` off no spread is drawn.
  return blow.lv_buf ? Times(ScaledByLevel(damage, player.player_lv), Spread(game.random())) : damage;
}

}  // namespace cd::dungeon
