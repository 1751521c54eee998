// The concepts that act on the player alone: buffs, heals, cures and maps.
#include <algorithm>

#include "dungeon/combat/concepts/cast.h"
#include "dungeon/combat/player_status.h"
#include "dungeon/floors/visibility.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

using enum StatusId;

// The buffs whose uses FullCourse extends at the top level. A buff of the normal attack that is
// missing here keeps its count, so whatever SharpenWith hands out has to be listed too.
constexpr std::array kNormalAttackBuffs = {NormalUp50, NormalPoison, NormalCrit50,   NormalDrain, NormalWide,
                                           SoulStrike, NormalUp20,   SoulStrikePlus, CritHeal};

// Buff takes turns first and uses second, so these two helpers fill one of them and leave the
// other 0.
void ForTurns(const Cast& c, StatusId type, int turns) { c.Buff(type, turns, 0); }
void ForUses(const Cast& c, StatusId type, int uses) { c.Buff(type, 0, uses); }

void MapBuff(const Cast& c, StatusId type) {
  c.Buff(type, 0, 0);
  // Comes second, so that FloorMap runs after the status has been given.
  FloorMap(c.game);
}

/// A buff of the normal attack, which brings a second one at the top level.
void SharpenWith(const Cast& c, StatusId type, StatusId top_level_extra) {
  ForUses(c, type, c.By(10, 12, 15, 15));
  if (c.top_level()) ForUses(c, top_level_extra, 15);
}

/// Always from the base, so it does not stack.
void HealMax(GameController& game, float share) {
  const std::int64_t base = BaseMaxHp(game);
  // With a base of 100 and a share of 0.2 the gain is 20, and the maximum ends at 120 whatever it
  // was before.
  const std::int64_t gain = TimesTruncated(base, share);
  game.player.player_hp_max = base;
  // Called between the two writes, while the maximum is the bare base; the call with the gain
  // waits until the raised maximum is in place.
  SetHp(game, 0);
  game.player.player_hp_max = base + gain;
  SetHp(game, gain);
  MessageLog(game, Green("最大HPが増加した！"));
}

// Below the top value the amount is 0, which Cast::Heal ignores, so levels 1 to 3 cure paralysis
// without healing.
void Rest(Cast& c) {
  HealBadStatus(c.game, BadStatusId::Paralysis);
  c.Heal(c.By(0, 0, 0, 8));
}

void Sprout(Cast& c) {
  c.Heal(c.By(8, 8, 8, 13));
  ForTurns(c, Regen, c.By(10, 15, 15, 15));
}

Routine Instant(Cast& c) {
  // The slow motion has ended and the time scale is back to normal before the three uses are
  // given. Buff checks ended() itself, so nothing is given if the player is gone by then.
  co_await c.SlowMotion();
  ForUses(c, TripleAction, 3);
}

void Purify(Cast& c) {
  HealBadStatus(c.game);
  c.Heal(c.By(15, 15, 15, 30));
}

void GreatVessel(Cast& c) {
  // Has is asked before the status is given; the other way round it would find the status just
  // added and the maximum would stay as it was. A repeat while the buff lasts renews the status
  // without touching HP.
  if (!c.game.player.Has(MaxHp20)) HealMax(c.game, 0.2f);
  ForTurns(c, MaxHp20, c.By(10, 11, 13, 15));
}

void LuckyWound(Cast& c) {
  for (const StatusId type : {AttackUp20, DamageCut20}) ForTurns(c, type, c.By(10, 12, 15, 15));
  c.Heal(c.By(0, 0, 0, 20));
}

void TreeOfLife(Cast& c) {
  ForTurns(c, RegenLarge, c.By(40, 40, 50, 50));
  // Level 1 gives 0 here, so it brings the regeneration alone.
  c.Heal(c.By(0, 25, 25, 45));
}

void Hospitality(Cast& c) {
  c.Own(Effect::SoulBlessing);
  ForTurns(c, SoulCostDown, 6);
}

void FullCourse(Cast& c) {
  for (const StatusId type : {NormalUp50, NormalWide}) ForUses(c, type, c.By(5, 6, 8, 8));
  if (!c.top_level()) return;
  MessageLog(c.game, "付与されている全ての通常攻撃強化ステータスの回数が5回増加した！");
  // Walks all of the player's statuses, the two given above included: a fresh NormalWide of 8 uses
  // goes on to 13. Buffs outside the list keep their counts.
  for (Buff& buff : c.game.player.status) {
    if (std::ranges::find(kNormalAttackBuffs, buff.id) != kNormalAttackBuffs.end()) buff.status_count += 5;
  }
  // The counts were changed in place and not through Cast::Buff, so SetStatus is called by hand.
  SetStatus(c.game);
}

constexpr Prefab kHeal = Prefab::HealPreview;
constexpr Prefab kSupport = Prefab::SupportPreview;

// Each effect is stored as a plain function pointer, so a lambda here must capture nothing; its
// return type, void or Routine, picks the variant's alternative. The condition has to be written
// out where a soul cost follows, as in row 35, which costs 20 at levels 1 and 2 and 16 at 3 and 4.
constexpr auto kRules = std::to_array<ConceptRule>({
    {1, kSupport, [](Cast& c) { ForUses(c, c.By(Barrier20, Barrier40, Barrier40, Barrier60), 1); }},
    {4, kHeal, [](Cast& c) { c.Heal(c.By(12, 12, 12, 15)); }},
    {12, kSupport, [](Cast& c) { ForUses(c, BadGuard, 1); }},
    {16, kHeal, [](Cast& c) { HealBadStatus(c.game, BadStatusId::Poison); }},
    {20, kHeal, Rest, Condition::DespiteParalysis},
    {21, kSupport, [](Cast& c) { ForUses(c, c.By(Evade50, Evade60, Evade60, Evade70), 1); }},
    {22, kHeal, Sprout},
    {26, kSupport, [](Cast& c) { MapBuff(c, ItemMap); }},
    {31, kSupport, [](Cast& c) { ForTurns(c, FloorGuard, 21); }},
    {35, kHeal, [](Cast& c) { c.Heal(c.By(30, 33, 33, 36)); }, Condition::None, {20, 20, 16, 16}},
    {37,
     kSupport,
     [](Cast& c) { ForUses(c, c.By(Barrier60, Barrier70, Barrier70, Barrier80), 3); },
     Condition::None,
     {50, 50, 40, 40}},
    {42, kSupport, [](Cast& c) { ForUses(c, Barrier50, c.By(3, 3, 3, 5)); }},
    {43, kSupport, [](Cast& c) { ForUses(c, Barrier100, 1); }},
    {44, kHeal, [](Cast& c) { c.Heal(kFullHeal); }},
    {54, kSupport, Instant},
    {59, kSupport, [](Cast& c) { ForUses(c, NormalUp50, c.By(5, 6, 8, 10)); }},
    {62, kSupport, [](Cast& c) { MapBuff(c, EnemySealMap); }},
    {63, kSupport, [](Cast& c) { ForTurns(c, c.top_level() ? CounterPlus : Counter, c.By(5, 6, 8, 8)); }},
    {70, kSupport, [](Cast& c) { MapBuff(c, FullMap); }},
    {73, kSupport, [](Cast& c) { ForTurns(c, c.top_level() ? ExtraHitMid : ExtraHit, c.By(6, 8, 11, 11)); }},
    {74, kSupport, [](Cast& c) { SharpenWith(c, NormalPoison, NormalUp20); }},
    {75, kSupport, [](Cast& c) { SharpenWith(c, NormalCrit50, NormalUp20); }},
    {76, kHeal, Purify, Condition::DespiteParalysis},
    {78, kSupport, GreatVessel},
    {79, kSupport, LuckyWound, Condition::StatusOnly},
    {80, kSupport, TreeOfLife},
    {81, kSupport, [](Cast& c) { ForTurns(c, Drain, c.By(6, 6, 7, 9)); }},
    {86, kSupport, [](Cast& c) { ForUses(c, c.top_level() ? SoulStrikePlus : SoulStrike, c.By(10, 12, 15, 15)); }},
    {93, kSupport, [](Cast& c) { ForUses(c, c.By(Revive25, Revive50, Revive75, Revive100), 1); }},
    {97, kSupport, [](Cast& c) { SharpenWith(c, NormalDrain, CritHeal); }},
    {101, kSupport, [](Cast& c) { MapBuff(c, AllMap); }},
    {105, kSupport, Hospitality},
    {107, kSupport, FullCourse},
});

}  // namespace

std::span<const ConceptRule> BuffConcepts() { return kRules; }

}  // namespace cd::dungeon
