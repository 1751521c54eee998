/*
 * Works out the damage of one blow by the player. The full version runs the base attack through
 * buffs, passives and skills, then the critical roll, then a random spread; the factors multiply
 * one after another. On the way it spends buff uses and souls and updates the combat flags, so it
 * must be called once per blow and never just to show a number.
 */
#include "dungeon/combat/attack_value.h"

#include "data/data.h"
#include "dungeon/combat/damage.h"
#include "dungeon/combat/passives.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

constexpr std::int64_t kSoulStrikeCost = 10;
/// The tutorial's first monster must take the hits that its lesson counts on.
constexpr std::size_t kTutorialMonsters = 5;

std::int64_t WithSoulStrike(GameController& game, std::int64_t damage, StatusId buff, float factor) {
  // The buff is used before the souls are looked at, so a use can go without any gain.
  if (!UseAttackBuff(game, buff) || game.player.soul < kSoulStrikeCost) return damage;
  GetSoul(game, -kSoulStrikeCost);
  return Times(damage, factor);
}

std::int64_t WithBuffs(GameController& game, std::int64_t damage) {
  const PlayerState& player = game.player;
  // Factors stack by multiplying: 100 on this panel with NormalUp50 becomes 150 and then 225.
  if (game.floor().now_masu->masu_status == MasuStatus::PowerPanel) damage = Times(damage, 1.5f);
  if (UseAttackBuff(game, StatusId::NormalUp50)) damage = Times(damage, 1.5f);
  damage = WithSoulStrike(game, damage, StatusId::SoulStrike, 2.0f);
  if (UseAttackBuff(game, StatusId::NormalUp20)) damage = Times(damage, 1.2f);
  damage = WithSoulStrike(game, damage, StatusId::SoulStrikePlus, 2.5f);
  if (game.data.eturn && player.Has(StatusId::CounterPlus)) damage = Times(damage, 1.5f);
  if (player.Has(StatusId::AttackUp20)) {
    damage = Times(damage, 1.2f);
    // Counted directly, not through UseAttackBuff, so `count_already` does not spare it and each
    // full blow costs a use.
    CountStatus(game, StatusId::AttackUp20);
  }
  return player.Has(StatusId::AttackUp5) ? Times(damage, 1.05f) : damage;
}

float CriticalChance(GameController& game) {
  // The parts add up without a cap. NormalCrit50, Crit10 and a CriticalUp concept at level 2 make
  // 0.55 + 0.1 + 0.1 = 0.75.
  float chance = UseAttackBuff(game, StatusId::NormalCrit50) ? 0.55f : 0.05f;
  if (game.player.Has(StatusId::Crit10)) chance += 0.1f;
  for (const ConceptSlot& slot : game.player.concepts) {
    if (Is(slot, Passive::CriticalUp)) chance += 0.05f * static_cast<float>(slot.lv);
  }
  if (SkillCheck(game, Chara::Cook, 1)) chance += 0.3f;
  if (SkillCheck(game, Chara::Cook, 30)) chance += 0.2f;
  // Either gimmick gives the bonus, and both together still give it once.
  if (game.rules.Has(GimmickId::CriticalAll) || game.rules.Has(GimmickId::CriticalPlayer)) chance += 0.4f;
  return chance;
}

std::int64_t AsCritical(GameController& game, std::int64_t damage) {
  game.combat.critical_attack = true;
  MessageLog(game, Red("クリティカルヒット！"));
  damage = Times(damage, 1.5f);
  // The buff is only read here; AttackAfter counts its use.
  if (game.player.Has(StatusId::CritHeal)) {
    MessageLog(game, "クリティカルドレイン！");
    Heal(game, kFullHeal, true);
  }
  // Swaps the factor 1.5 for 1.8: a blow of 100 has become 150 and now ends at 180.
  if (SkillCheck(game, Chara::Myarudo, 10)) damage = RoundHalfEven(static_cast<float>(damage) / 1.5f * 1.8f);
  if (SkillCheck(game, Chara::Myarudo, 30) && game.combat.double_attack == DoubleAttack::None) {
    game.combat.double_attack = DoubleAttack::Due;
  }
  return damage;
}

}  // namespace

bool UseAttackBuff(GameController& game, StatusId buff) {
  if (!game.player.Has(buff)) return false;
  // True is returned even when nothing is counted, so later hits of one attack keep the bonus.
  if (!game.combat.count_already) CountStatus(game, buff);
  return true;
}

std::int64_t get_player_attack(GameController& game) {
  game.combat.critical_attack = false;
  std::int64_t damage = WithBuffs(game, BaseAttack(game.player.attack_point, 1.0f));
  damage = WithAttackPassives(damage, game.player, game.floor().in_route);
  if (SkillCheck(game, Chara::Tilda, 1) && AtHalfHp(game.player)) damage = Times(damage, 1.5f);

  const float chance = CriticalChance(game);
  // Must come before the critical roll. The second blow is then no longer at `None`, so a critical
  // on it cannot earn a third.
  if (game.combat.double_attack == DoubleAttack::Due) game.combat.double_attack = DoubleAttack::UnderWay;
  // The count matches only while all five monsters are there. The chance was worked out above, so
  // its buff is used even when the roll is skipped.
  const bool in_lesson = game.floor().enemies.size() == kTutorialMonsters && game.in_tutorial_quest();
  if (!in_lesson && Chance(game.random(), chance)) damage = AsCritical(game, damage);
  return Times(damage, Spread(game.random()));
}

std::int64_t get_player_attack(GameController& game, float percent) {
  // Cleared here too, or the flag of an earlier critical would stick to this blow.
  game.combat.critical_attack = false;
  return Times(BaseAttack(game.player.attack_point, percent), Spread(game.random()));
}

}  // namespace cd::dungeon
