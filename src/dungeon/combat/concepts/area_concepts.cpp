// The concepts that strike around the player, the whole room, or random targets.
#include "data/directions.h"
#include "dungeon/combat/area_attacks.h"
#include "dungeon/combat/concepts/cast.h"
#include "dungeon/combat/ranges.h"
#include "dungeon/floors/effects.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/vitals.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

using Bad = BadStatusId;
using Modifier = DamageModifier;

/// A blow whose own effect spreads over the ground around the player.
Routine Burst(Cast& c, Effect effect, Hit hit) {
  // The effect starts at the call itself, before the routine handed back has dealt its blow.
  // Functions with nothing to do after the blow return its routine as it is; those with more to do
  // await it. The cast is held by reference and lives in the frame of ConceptAnimation, which
  // awaits the whole effect.
  c.Own(effect, kLow);
  return c.Strike(std::move(hit));
}

/// A spell that takes a second to unfold.
Routine Spell(Cast& c, Effect effect, Hit hit) {
  c.Own(effect);
  return c.StrikeAfter(1.0f, std::move(hit));
}

/// It is a share of what is left, so it never kills.
void HpCost(GameController& game, float share) {
  // Rounded down: with 9 left a share of 0.3 costs 2, and with 1 left it costs nothing.
  const std::int64_t cost = TimesTruncated(game.player.player_hp, share);
  MessageLog(game, Red(cost) + "のダメージを受けた。");
  SetHp(game, -cost);
}

Routine Sweep(Cast& c) {
  c.Turned(Effect::Sweep);
  return c.Strike({c.power(), Effect::Cut});
}

Routine Gamble(Cast& c) {
  // A low roll ends the concept with just the message. It has been paid for by then, and the
  // monsters still get their turn.
  if (c.game.random().Int(0, 100) < 50) co_return MessageLog(c.game, "しかし何も起こらなかった");
  co_await Burst(c, Effect::Whirl, {c.power(), Effect::Cut});
}

Routine Fork(Cast& c) {
  // The loop just shows the effect on the slanting squares; the damage comes from the one strike
  // after it.
  for (const Masu* masu : CheckRoundAttack(c.floor, slanting_range())) {
    EffectOn(c.game, Effect::Smash, masu->position(kHigh));
  }
  return c.Strike({c.power(), Effect::Cut});
}

Routine MeteorShower(Cast& c) {
  // The power is asked for anew in each wave, and a wave starts once the one before is over.
  for (int wave = 0; wave < 10; ++wave) co_await c.Strike({c.power(), Effect::Meteor});
}

Routine SharedPain(Cast& c) {
  c.Own(Effect::BloodPact);
  EntireAttackEffect(c.game, Effect::BloodPact);
  co_await Seconds(0.5f);
  c.game.services.sound.PlayEffectSE("damaged");
  c.floor.pi->PlayAnim("damage");
  // The player pays before the strike, and pays the same if the strike finds nobody.
  HpCost(c.game, 0.3f);
  // The hit names no power of its own and carries just a modifier.
  co_await c.Strike({.special1 = {{c.By(Modifier::HpCut40, Modifier::HpCut50, Modifier::HpCut50, Modifier::HpCut60)}}});
}

Routine Tantrum(Cast& c) {
  // Tested before each bolt, so the player's end stops the rest.
  for (int wave = 0; wave < c.By(15, 15, 15, 20) && !c.ended(); ++wave) {
    // Without a target each bolt picks any neighbouring square, empty ones too. With one monster
    // among eight squares, 15 bolts hit it about twice. The pauses alone take 3 seconds.
    co_await EntireRandomAttack(c.game, false, {c.power(), Effect::RageBolt});
    co_await Seconds(0.2f);
  }
}

Routine TripleClaw(Cast& c) {
  c.Turned(Effect::TripleClaw);
  return c.Strike(
      {c.power(), Effect::HeavyHit, {{Modifier::Critical, c.By(0.7f, 0.7f, 1.0f, 1.0f)}}, {Inflicts(Bad::Fear)}});
}

Routine Eclipse(Cast& c) {
  Hit hit{c.power(), Effect::HeavyHit};
  if (c.top_level()) hit.special2.push_back(Inflicts(Bad::Fear, 0.8f));
  // Each monster hit is drained separately, up to what it has left. If 50 is dealt to two monsters
  // with 20 and 80 left, the player is healed by 20 and by 50.
  hit.special2.push_back({AfterHit::Drain});
  c.Turned(Effect::Eclipse);
  return c.Strike(std::move(hit));
}

Routine StoppedClock(Cast& c) {
  // Awaited, so the monsters are pinned after the slow motion and not during it.
  co_await c.SlowMotion();
  co_await c.Strike({0, Effect::Chains, {}, {Inflicts(Bad::Pinned)}});
}

Routine NightParade(Cast& c) {
  Random& random = c.game.random();
  for (int wave = 0; wave < 5 && !c.ended(); ++wave) {
    for (int i = 0; i < 5; ++i) {
      // These 25 bursts are for show and hit nothing. Their places are worked out from coordinates
      // and not looked up among the squares, so they may lie outside the room.
      const Point cell = c.floor.pos() + Point{random.Int(-3, 4), random.Int(-3, 4)};
      EffectOn(c.game, Effect::HeavyHit, WorldPosition(cell, kHigh + static_cast<float>(random.Int(0, 20))));
    }
    // The fear is rolled in each wave. A monster hit by all five escapes it with 0.6 to the fifth
    // power, about 8%.
    co_await c.Waves(1, 0.5f, {c.power(), Effect::HeavyHit, {}, {Inflicts(Bad::Fear, 0.4f)}});
  }
}

Routine Appetite(Cast& c) {
  c.Own(Effect::ClawStorm);
  co_await c.Waves(2, 0.1f, {c.power(), Effect::HeavyHit, {}, {Inflicts(Bad::Paralysis, 0.8f)}});
  // Given after both waves, so it cannot serve this concept's own blows.
  if (c.top_level()) c.Buff(StatusId::NormalCrit50, 0, 10);
}

Routine Kiss(Cast& c) {
  // Awaited because the buffs come after the spell. They do not depend on whether it reached
  // anyone.
  co_await Spell(c, Effect::PoisonRoses, {0, Effect::Poison, {}, {Inflicts(Bad::DeadlyPoison)}});
  c.Buff(StatusId::RegenLarge, c.By(20, 40, 60, 60), 0);
  if (c.top_level()) c.Buff(StatusId::Absorb, 1, 0);
}

Routine Inferno(Cast& c) {
  c.Own(Effect::Inferno);
  // With three waves at 0.6, a monster hit by all of them escapes the burn about 6% of the time.
  return c.Waves(3, 0.3f, {c.power(), Effect::FieryHit, {}, {Inflicts(Bad::Burn, 0.6f)}});
}

constexpr Prefab kMark = Prefab::AttackPreview;

// Each row gives the concept's id, its preview marker and its effect, then where needed a
// condition and the soul cost by level. The lambdas must capture nothing, since the effect is
// stored as a plain function pointer. Concept 36 is the one row here with a soul cost: 100, or 80
// in the last place, which SoulCostDown brings to 70 and 50.
constexpr auto kRules = std::to_array<ConceptRule>({
    {3, kMark, Sweep},
    {9, kMark, Gamble},
    {10, kMark, [](Cast& c) { return Burst(c, Effect::Whirlwind, {0, Effect::Cut, {{Modifier::AttackHalf}}}); }},
    {17, kMark, Fork},
    {36, kMark, MeteorShower, Condition::None, {100, 100, 100, 80}},
    {47, kMark, SharedPain},
    {48, kMark, [](Cast& c) { return c.Waves(1, 0.5f, {0, Effect::Curse, {}, {{AfterHit::Teleport}}}); }},
    {55, kMark,
     [](Cast& c) {
       // Just the status is set, so the power stays at its default.
       return Spell(c, Effect::ConfusingSong, {.special2 = {Inflicts(Bad::Confusion, c.By(0.7f, 0.8f, 0.8f, 0.9f))}});
     }},
    {71, kMark, Tantrum},
    {92, kMark,
     [](Cast& c) { return Burst(c, Effect::ShockWave, {c.power(), Effect::HeavyHit, {{Modifier::Crowd}}}); }},
    {94, kMark, TripleClaw},
    {96, kMark, Eclipse},
    {98, kMark, StoppedClock},
    {100, kMark,
     [](Cast& c) {
       return Spell(c, Effect::SleepingSpores, {.special2 = {Inflicts(Bad::Poison), Inflicts(Bad::Sleep)}});
     }},
    {102, kMark, NightParade},
    {103, kMark,
     [](Cast& c) { return Spell(c, Effect::Blizzard, {c.power(), Effect::IcyHit, {}, {Inflicts(Bad::Lethargy)}}); }},
    {104, kMark, Appetite},
    {108, kMark, Kiss},
    {111, kMark, Inferno},
});

}  // namespace

// The span points into a constant table, so it and the rules found through it stay valid
// throughout the program.
std::span<const ConceptRule> AreaConcepts() { return kRules; }

}  // namespace cd::dungeon
