/*
 * Picks the square that a chasing monster heads for and the attack, if any, that it makes on a
 * target at a given offset. Nothing here moves or hurts anyone: the answer goes back to the
 * caller, and the random source is all that is used up. ChooseAttack walks a fixed order of rules
 * and takes the first that passes its roll and has its aim. Attacks due by turn stand apart in
 * TimedSpecial, which rolls nothing.
 */
#include "dungeon/actors/targeting.h"

#include "dungeon/dice.h"

namespace cd::dungeon {
namespace {

using enum EnemySpecial;

// Not a length: ChooseAttack skips the search for a line when it sees this, so the choice carries
// no aim.
constexpr int kAnyDistance = 0;
constexpr int kAcrossTheFloor = 99;

struct ChargeRule {
  EnemySpecial code;
  int one_in;
  int range;
};

// Tried in this order, before anything else.
constexpr ChargeRule kChargeRules[] = {
    {RoundStrike, 3, 1},
    {HeavyStrike, 3, 1},
    {Snipe, 3, 5},
    {WideStrike, 3, 1},
    {BloodDrain, 4, 1},
    {ShockWave, 4, 1},
    {FallingStar, 4, kAnyDistance},
};

// A rule is due while `turn_count` equals `turn`, not from that turn on.
struct TimedRule {
  EnemySpecial code;
  int turn;
  EnemySpecial attack;
};

// LateStealBuffs is the one code answered with a different attack, and HeatWave has two rows
// because it is due twice.
constexpr TimedRule kTimedRules[] = {
    {StealBuffs, 1, StealBuffs},     {LateStealBuffs, kLateTurn + 1, StealBuffs},
    {FireStorm, 1, FireStorm},       {HeatWave, 1, HeatWave},
    {HeatWave, kLateTurn, HeatWave}, {SealAll, 1, SealAll},
};

/// A monster with a partner helps the player at first, and turns on them once the partner has fought for long.
std::optional<AttackChoice> PartnerAttack(Random& random, const FloorController& floor, const Enemy& enemy,
                                          Point offset) {
  const Enemy* partner = enemy.Has(Partner) ? OtherKind(floor, enemy) : nullptr;
  if (!partner) return std::nullopt;
  const bool friendly = partner->turn_count < kLateTurn - 1;
  // Once it has turned, a monster with the flag set goes on from here about one time in five, and
  // one without it goes on regardless.
  if (!friendly && enemy.gvolmo_flg && !OneIn(random, 5)) return std::nullopt;
  const std::optional<Aim> aim = FindAim(floor, enemy, offset, 1, /*special=*/true);
  if (!aim) return std::nullopt;
  // The roll is made just for a friendly monster: about one time in three it heals, otherwise it
  // buffs.
  return AttackChoice{!friendly ? Betrayal : OneIn(random, 3) ? HealPlayer : BuffPlayer, /*charged=*/true, aim};
}

}  // namespace

// Kinds are compared by `enemy_id`, so neither the monster itself nor a twin of it is ever the
// answer.
Enemy* OtherKind(const FloorController& floor, const Enemy& enemy) {
  const auto found =
      std::ranges::find_if(floor.enemies, [&](Enemy* other) { return other->enemy_id != enemy.enemy_id; });
  return found == floor.enemies.end() ? nullptr : *found;
}

const SpecialObject* NoticedObject(const Enemy& enemy) {
  if (!enemy.provocation_objs.empty()) return enemy.provocation_objs.front();
  return enemy.opposition_objs.empty() ? nullptr : enemy.opposition_objs.front();
}

Point ChaseTarget(Random& random, const FloorController& floor, const Enemy& enemy) {
  // For a wounded thief a chest outranks all that follows. It is the first chest in the list, not
  // the nearest.
  if (enemy.Has(ChestThief) && enemy.wounded()) {
    const auto chest = std::ranges::find(floor.sp_objs, SpecialObjectType::Chest, &SpecialObject::type);
    if (chest != floor.sp_objs.end()) return (*chest)->pos();
  }
  if (const Enemy* other = OtherKind(floor, enemy)) {
    if (enemy.Has(Eater) && enemy.wounded()) return other->pos();
    // Until the partner's count reaches `kLateTurn` this returns in either case, so decoys and
    // allies do not draw such a monster.
    if (enemy.Has(Partner) && other->turn_count < kLateTurn) return OneIn(random, 4) ? other->pos() : floor.pos();
  }
  const SpecialObject* object = NoticedObject(enemy);
  if (!object) return floor.pos();
  // How much nearer the object is than the player. With the player 5 away and the object 3, the
  // lead is 2 and the object wins; at 0 a decoy always wins and anything else about half the time.
  const int lead = Distance(enemy.pos(), floor.pos()) - Distance(enemy.pos(), object->pos());
  const bool wins_tie = lead == 0 && (object->type == SpecialObjectType::Decoy || OneIn(random, 2));
  return lead > 0 || wins_tie ? object->pos() : floor.pos();
}

EnemySpecial TimedSpecial(const Enemy& enemy) {
  for (const TimedRule& rule : kTimedRules) {
    if (enemy.Has(rule.code) && enemy.turn_count == rule.turn) return rule.attack;
  }
  return None;
}

DirectionCode SideStep(Random& random, const FloorController& floor, const Enemy& enemy, Point offset) {
  // The product is 2 just for offsets of 1 and 2. From (2, 1) a step up or down leaves a sideways
  // distance of 2 and a height of 0 or 2, so either way the target ends on a straight or diagonal
  // line.
  if (std::abs(offset.x * offset.y) != 2) return DirectionCode::None;
  DirectionCode first = std::abs(offset.x) == 2 ? DirectionCode::Down : DirectionCode::Right;
  if (OneIn(random, 2)) first = Opposite(first);
  for (const DirectionCode way : {first, Opposite(first)}) {
    if (IsVacant(floor, enemy.now_masu->GetMasu(way))) return way;
  }
  return DirectionCode::None;
}

std::optional<AttackChoice> ChooseAttack(Random& random, const FloorController& floor, const Enemy& enemy,
                                         Point offset) {
  const auto rolls = [&](EnemySpecial code, int one_in) { return enemy.Has(code) && OneIn(random, one_in); };
  const auto reaches = [&](int range) { return FindAim(floor, enemy, offset, range, /*special=*/true); };
  std::optional<Aim> aim;

  for (const ChargeRule& rule : kChargeRules) {
    // The roll comes before the search for a line, and a monster without the code uses up no roll.
    // At `kAnyDistance` the aim is still empty, since any search that failed earlier has left it
    // so.
    if (rolls(rule.code, rule.one_in) && (rule.range == kAnyDistance || (aim = reaches(rule.range)))) {
      return AttackChoice{rule.code, /*charged=*/true, aim};
    }
  }
  if (const auto choice = PartnerAttack(random, floor, enemy, offset)) return choice;
  if (rolls(Dash, 3) && (aim = reaches(3))) return AttackChoice{Dash, /*charged=*/true, aim};
  if ((aim = FindAim(floor, enemy, offset, enemy.attack_range, /*special=*/false))) return AttackChoice{.aim = aim};
  // These two come after the normal attack, so they serve when it finds no aim. The wounded dash
  // needs no roll.
  if (rolls(Vines, 3) && (aim = reaches(5))) return AttackChoice{Vines, /*charged=*/false, aim};
  if (enemy.Has(WoundedDash) && enemy.wounded() && (aim = reaches(kAcrossTheFloor))) {
    return AttackChoice{WoundedDash, /*charged=*/true, aim};
  }
  return std::nullopt;
}

}  // namespace cd::dungeon
