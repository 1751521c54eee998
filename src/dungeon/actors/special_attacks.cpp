/*
 * Runs a monster's special attack across turns, guided by one table row per attack. AttackReserve
 * starts a charge or counts it down, and on the last turn of charging stores the threatened
 * squares in `target_masu` and puts the warning on them. When the count reaches zero it passes
 * control to Attack. ReleaseSpecial looks the same row up again, plays its effect, sends the hit
 * through the runner for its shape and then clears the stored attack. Between turns the progress
 * is kept in the enemy itself, in `charge_turn`, `next_special_attack` and `target_masu`.
 */
#include "dungeon/actors/special_attacks.h"

#include "data/directions.h"
#include "dungeon/actors/attack_runners.h"
#include "dungeon/actors/body.h"
#include "dungeon/actors/enemy_attack.h"
#include "dungeon/actors/enemy_movement.h"
#include "dungeon/actors/enemy_turn.h"
#include "dungeon/actors/targeting.h"
#include "dungeon/combat/shots.h"
#include "dungeon/floors/effects.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

constexpr int kGrandSpellTurns = 5;
constexpr float kBulletSecondsPerSquare = 0.05f;
constexpr int kGiftTurns = 10;

enum class Shape { Round, Wide, Line, Room, Marked, Dash, Gift };
/// Where the effect of the release appears.
enum class Place { Feet, Ahead, Front, Marked, Player };

/// Halving and doubling are exact; other factors are rounded.
struct Power {
  float factor = 1.0f;

  // Halving is an integer division that drops the remainder, so 7 gives 3. A factor of 0.0 makes a
  // hit without damage, for attacks that matter through their `after` entry or their gift.
  std::int64_t Of(std::int64_t damage) const { return factor == 0.5f ? damage / 2 : Times(damage, factor); }
};

struct SpecialAttack {
  EnemySpecial code;
  Shape shape;
  // Read for the Line, Dash and Gift shapes only; the others take their squares from a pattern,
  // the room or a mark, so their value here has no effect.
  int range;
  Power power;
  Effect effect = Effect::None;
  Place place = Place::Feet;
  std::optional<Odds<EnemyAfterHit>> after;
  Prefab omen = Prefab::AttackOmen;
};

// Betrayal carries this entry; its own power is 0.0, so the status is all that its hit brings.
constexpr Odds<EnemyAfterHit> kParalyse{EnemyAfterHit::Inflict, 1.0f, BadStatusId::Paralysis};

// clang-format off
constexpr SpecialAttack kSpecialAttacks[] = {
    {EnemySpecial::RoundStrike, Shape::Round,  1,        {2.0f}, Effect::Whirl},
    {EnemySpecial::HeavyStrike, Shape::Line,   1,        {2.5f}, Effect::Smash,       Place::Front},
    {EnemySpecial::Snipe,       Shape::Line,   5,        {2.0f}, Effect::Muzzle,      Place::Ahead},
    {EnemySpecial::WideStrike,  Shape::Wide,   1,        {2.0f}, Effect::Sweep,       Place::Ahead},
    {EnemySpecial::GrandSpell,  Shape::Room,   0,        {2.0f}, Effect::Nova},
    {EnemySpecial::DarkPillar,  Shape::Marked, 0,        {1.0f}, Effect::DarkPillar,  Place::Marked},
    {EnemySpecial::Rampage,     Shape::Room,   0,        {0.5f}, Effect::Nova},
    {EnemySpecial::StealBuffs,  Shape::Room,   0,        {0.0f}, Effect::Theft,       Place::Feet,   {{EnemyAfterHit::StealBuffs}}},
    {EnemySpecial::BloodDrain,  Shape::Line,   1,        {2.0f}, Effect::BloodDrain,  Place::Front,  {{EnemyAfterHit::Absorb}}},
    {EnemySpecial::ShockWave,   Shape::Round,  1,        {2.0f}, Effect::ShockWave,   Place::Feet,   {{EnemyAfterHit::Knockback3}}},
    {EnemySpecial::FireStorm,   Shape::Room,   0,        {1.0f}, Effect::FireStorm,   Place::Feet,   {{EnemyAfterHit::KnockbackFar}}},
    {EnemySpecial::Vines,       Shape::Line,   5,        {1.0f}, Effect::Vines,       Place::Player, {{EnemyAfterHit::Pull}}},
    {EnemySpecial::FallingStar, Shape::Marked, 0,        {1.0f}, Effect::FallingStar, Place::Marked},
    {EnemySpecial::HeatWave,    Shape::Room,   0,        {0.5f}, Effect::FireStorm,   Place::Feet,   {{EnemyAfterHit::KnockbackFar}}},
    {EnemySpecial::WoundedDash, Shape::Dash,   kEndless, {2.0f}},
    {.code = EnemySpecial::HealPlayer, .shape = Shape::Gift, .range = 1, .power = {2.0f}, .omen = Prefab::HealOmen},
    {.code = EnemySpecial::BuffPlayer, .shape = Shape::Gift, .range = 1, .power = {0.0f}, .omen = Prefab::SpellOmen},
    {.code = EnemySpecial::Betrayal,   .shape = Shape::Line, .range = 1, .power = {0.0f}, .after = kParalyse, .omen = Prefab::SpellOmen},
    {EnemySpecial::SealAll,     Shape::Room,   0,        {0.0f}, Effect::Theft,       Place::Feet,   {{EnemyAfterHit::SealAll}}},
    {EnemySpecial::Dash,        Shape::Dash,   3,        {1.5f}},
};
// clang-format on

/// A code that names no attack, as a damaged save might hold, reaches no square.
const SpecialAttack& AttackOf(EnemySpecial code) {
  // Static, because a reference to it is returned. Its range of 0 makes CheckLongRangeAttack give
  // an empty list, and its power of 0.0 leaves no damage.
  static constexpr SpecialAttack kUnknown{EnemySpecial::None, Shape::Line, 0, {0.0f}};
  const SpecialAttack* found = std::ranges::find(kSpecialAttacks, code, &SpecialAttack::code);
  return found == std::end(kSpecialAttacks) ? kUnknown : *found;
}

Masu* ChooseMark(GameController& game, const Enemy& enemy) {
  const SpecialObject* object = NoticedObject(enemy);
  // A noticed decoy takes the mark every time, another noticed object in about half the cases, and
  // the player's square is used otherwise. The coin is tossed only for an object that is not a
  // decoy.
  const bool marks_object = object && (object->type == SpecialObjectType::Decoy || OneIn(game.random(), 2));
  return marks_object ? object->now_masu : game.floor().now_masu;
}

// The squares to warn about, taken once when the omen is set. A marked square is therefore fixed
// from then on, and the release effect appears on it even if the player has since walked away.
std::vector<Masu*> Squares(GameController& game, const Enemy& enemy, const SpecialAttack& attack) {
  switch (attack.shape) {
    case Shape::Round: return CheckRoundAttack(enemy, round_range());
    case Shape::Wide: return CheckRoundAttack(enemy, wide_range());
    case Shape::Room: return CheckEntireAttack(game.floor(), enemy);
    case Shape::Marked: return {ChooseMark(game, enemy)};
    default: return CheckLongRangeAttack(enemy, attack.range);
  }
}

void AttackReserveOmen(GameController& game, Enemy& enemy) {
  // The squares must be stored before ShowOmen, which reads them from the enemy.
  enemy.target_masu = Squares(game, enemy, AttackOf(enemy.next_special_attack));
  ShowOmen(game, enemy);
}

// Must run after `charge_turn` has been set or lowered, as GrandSpell prints the turns left.
// HealPlayer, BuffPlayer and Betrayal have omens of another kind, so they charge without a
// message.
void AnnounceCharge(GameController& game, const Enemy& enemy) {
  const EnemySpecial code = enemy.next_special_attack;
  const std::string gathering = game.NameOf(enemy) + "に魔力が集まっていく…！";
  if (code == EnemySpecial::GrandSpell) {
    MessageLog(game, gathering + "残り" + std::to_string(enemy.charge_turn));
  } else if (code == EnemySpecial::Rampage) {
    MessageLog(game, gathering);
  } else if (AttackOf(code).omen == Prefab::AttackOmen) {
    MessageLog(game, game.NameOf(enemy) + "は力を溜めている。");
  }
}

Routine ShowRelease(GameController& game, const Enemy& enemy, const SpecialAttack& attack) {
  const Masu& own = *enemy.now_masu;
  const auto show_on = [&](const Masu* masu) {
    // The square ahead may be off the floor and the list of marks may be empty; both arrive here
    // as null and show nothing.
    if (masu) EffectOn(game, attack.effect, masu->position(kEffectHeight));
  };
  switch (attack.place) {
    case Place::Feet: EffectOn(game, attack.effect, own.position(kGroundHeight)); break;
    case Place::Ahead:
      EffectOn(game, attack.effect, own.position(kEffectHeight), nullptr, get_direction_eular(enemy.now_direction, 0));
      break;
    case Place::Front: show_on(own.GetMasu(enemy.now_direction)); break;
    case Place::Marked: show_on(enemy.target_masu.empty() ? nullptr : enemy.target_masu.front()); break;
    case Place::Player: show_on(game.floor().now_masu); break;
  }

  if (attack.effect == Effect::Nova) co_await Seconds(0.5f);
  if (attack.code != EnemySpecial::Snipe) co_return;
  // The bullet flies to the last square of the line. With a wall straight ahead the line is empty
  // and has no last square, so no bullet is shown.
  if (const std::vector<Masu*> line = CheckLongRangeAttack(enemy, attack.range); !line.empty()) {
    co_await EffectOnMove(game, Effect::Bullet, own.position(kEffectHeight), line.back()->position(kEffectHeight),
                          static_cast<int>(line.size()), kBulletSecondsPerSquare);
  }
}

Routine SpecialAttackFinish(GameController& game, Enemy& enemy, const SpecialAttack& attack) {
  // The damage is rolled once per release, before the shape is looked at, and then scaled: a roll
  // of 100 becomes 200 for BloodDrain. HealPlayer uses the same figure as the amount to heal.
  EnemyHit hit{.damage = attack.power.Of(SpecialDamage(game.random(), game.floor(), enemy))};
  if (attack.after) hit.special2.push_back(*attack.after);
  switch (attack.shape) {
    case Shape::Round: co_await RoundAttack(game, enemy, round_range(), hit); break;
    case Shape::Wide: co_await RoundAttack(game, enemy, wide_range(), hit); break;
    case Shape::Line: co_await LongRangeAttack(game, enemy, attack.range, hit); break;
    case Shape::Room: co_await EntireAttack(game, enemy, hit); break;
    case Shape::Marked: co_await TargetAttack(game, enemy, hit); break;
    case Shape::Dash: co_await LongMoveAttack(game, enemy, attack.range, hit); break;
    case Shape::Gift:
      if (attack.code == EnemySpecial::HealPlayer) {
        LongRangeHeal(game, enemy, hit.damage);
      } else {
        LongRangeBuf(game, enemy, Pick(game.random(), kSmallBuffs), kGiftTurns);
      }
      break;
  }
}

}  // namespace

// A `charge_turn` of 0 means that no charge is running. GrandSpell starts at 5, shows its omen
// four actions later when the count is 1, and is released on the sixth action. Other attacks start
// at 1, so the omen appears at once and the release follows on the next action. While a charge
// runs, `attack` is ignored and the stored one counts.
Routine AttackReserve(GameController& game, Enemy& enemy, EnemySpecial attack) {
  co_await UntilPlayerRests(game);
  // Tested after the wait, during which the monster may have died; the action is still handed
  // back, so that the turn can go on.
  if (enemy.dead) co_return AttackMoveWait(game, enemy);
  if (enemy.charge_turn == 0) {
    enemy.charge_effect = EffectOn(game, Effect::Charging, enemy.position() - Vec3(0.0f, 2.0f, 0.0f), enemy.body.get());
    enemy.charge_turn = attack == EnemySpecial::GrandSpell ? kGrandSpellTurns : 1;
    enemy.next_special_attack = attack;
  } else if (--enemy.charge_turn == 0) {
    // Returns without the AttackMoveWait below, since the release does its own hand-back.
    co_return co_await Attack(game, enemy);
  }
  AnnounceCharge(game, enemy);
  // Comes after the count is settled, so both a fresh one-turn charge and a longer one that has
  // run down to 1 get their omen here.
  if (enemy.charge_turn == 1) AttackReserveOmen(game, enemy);
  AttackMoveWait(game, enemy);
}

// Chooses no squares itself, so `target_masu` must be filled already. Calling it again for the
// same attack shows the same squares and does not draw a new mark.
void ShowOmen(GameController& game, Enemy& enemy) {
  if (enemy.next_special_attack == EnemySpecial::BloodDrain) Animate(enemy, "wait47");
  enemy.omen_masu = DamageOmenArea(game, enemy.target_masu, AttackOf(enemy.next_special_attack).omen);
}

Routine ReleaseSpecial(GameController& game, Enemy& enemy) {
  // The row belongs to a static table, so the reference stays good after `next_special_attack` is
  // cleared below.
  const SpecialAttack& attack = AttackOf(enemy.next_special_attack);
  co_await ShowRelease(game, enemy, attack);
  co_await Seconds(0.1f);
  // A monster that died during the effect deals no hit, but the lines below still run, so its turn
  // is handed back all the same.
  if (!enemy.dead) co_await SpecialAttackFinish(game, enemy, attack);

  // All this is settled before the hand-back, which may end the turn and take the snapshot.
  if (enemy.next_special_attack == EnemySpecial::GrandSpell) enemy.boss_turn -= kSpellSetback;
  // Depends on `next_special_attack`, so it has to stand before the line that resets it to None.
  if (enemy.next_special_attack == EnemySpecial::DarkPillar) ++enemy.boss_turn;
  SetDirectionPlayer(game, enemy);
  enemy.target_masu.clear();
  enemy.next_special_attack = EnemySpecial::None;
  AttackMoveWait(game, enemy);
}

}  // namespace cd::dungeon
