// The concepts that strike along the player's facing.
#include "data/directions.h"
#include "dungeon/combat/concepts/cast.h"
#include "dungeon/combat/concepts/summoning.h"
#include "dungeon/combat/player_status.h"
#include "dungeon/combat/ranges.h"
#include "dungeon/combat/shots.h"
#include "dungeon/floors/effects.h"
#include "dungeon/play/message_log.h"

namespace cd::dungeon {
namespace {

using Bad = BadStatusId;
using Modifier = DamageModifier;

// Height from which the slower shots set off, lower than the kHigh used by the others.
constexpr float kLowShot = 3.0f;

// A hit of 0 power that carries just the chance of a bad status, from 0.5 at level 1 to 0.8 at
// level 4. The effect may stay None when the caller, like AtFront, shows one of its own.
Hit Ailment(const Cast& c, Bad status, Effect effect = Effect::None) {
  return {0, effect, {}, {Inflicts(status, c.By(0.5f, 0.65f, 0.65f, 0.8f))}};
}

/// A blow whose own effect stands on the square in front.
Routine AtFront(Cast& c, Effect effect, Hit hit) {
  // Not a coroutine: the effect is shown during the call itself, and the caller gets Strike's own
  // routine to await.
  c.Front(effect);
  return c.Strike(std::move(hit));
}

/// A blow that leaves the player in the facing direction.
Routine Forward(Cast& c, Effect effect, Hit hit) {
  c.Turned(effect);
  return c.Strike(std::move(hit));
}

Routine PoisonedBlow(Cast& c) {
  c.Own(Effect::Poison);
  co_await c.Strike({c.power(), Effect::Hit});
  // PlayerBadStatus is called directly and not through Cast, so the check for a player who died or
  // left during the strike has to be made here.
  if (!c.ended()) PlayerBadStatus(c.game, Bad::Poison);
}

Routine Stakes(Cast& c) {
  c.Front(Effect::Stakes, kLow);
  return c.StrikeAfter(0.1f, {c.power(), Effect::None, {}, {Inflicts(Bad::Pinned, 0.5f)}});
}

Routine Snipe(Cast& c) {
  c.Turned(Effect::Muzzle);
  // The bullet takes 0.05 seconds a square, so 6 squares take 0.3 seconds before the hit lands.
  // The critical chance is 0.5 up to level 3 and certain at level 4.
  return c.Shoot(Effect::Bullet, kHigh, 0.05f,
                 {c.power(), Effect::FieryHit, {{Modifier::Critical, c.By(0.5f, 0.5f, 0.5f, 1.0f)}}});
}

Routine Skewer(Cast& c) {
  const Hit hit{c.power(), Effect::Cut};
  // Kept because the top level turns now_direction round for the second strike and must put it
  // back afterwards.
  const DirectionCode facing = c.floor.now_direction;
  if (c.top_level()) {
    // The rear thrust is shown before the first strike, so both thrusts appear together although
    // the blows land one after the other.
    EffectOn(c.game, Effect::Thrust, c.floor.now_masu->position(kHigh), nullptr, get_direction_eular(facing, 180));
  }
  co_await Forward(c, Effect::Thrust, hit);
  if (!c.top_level()) co_return;
  // The strike follows now_direction, so turning it aims the same hit backwards. The player's
  // image is not turned. If the player is gone, the strike does nothing and the facing is still
  // restored.
  c.floor.now_direction = Opposite(facing);
  co_await c.Strike(hit);
  c.floor.now_direction = facing;
}

Routine Drill(Cast& c) {
  if (const std::vector<Masu*> path = CheckLongRangeAttack(c.floor, kUnlimited, true); !path.empty()) {
    // Started on its own and not awaited, so the drill flies while the strike goes on. Shoot, by
    // contrast, lets its shot arrive first.
    c.game.Start(EffectOnMove(c.game, Effect::Drill, c.floor.now_masu->position(kHigh), path.back()->position(kHigh),
                              static_cast<int>(path.size()), 0.1f, true));
  }
  return c.Strike({c.power(), Effect::HeavyHit, {{Modifier::ChestDouble}}});
}

Routine Chains(Cast& c) {
  c.Front(Effect::Chains, kLow);
  // Names no power or effect; the hit is there for the pinning, whose chance defaults to 1.
  return c.StrikeAfter(0.1f, {.special2 = {Inflicts(Bad::Pinned)}});
}

Routine DeathSentence(Cast& c) {
  c.Front(Effect::DeathStroke);
  return c.StrikeAfter(0.1f, {.special1 = {{Modifier::Fatal}}});
}

Routine Reversal(Cast& c) {
  // Must be a named local: the overlay lasts as long as this object, here through the swap and the
  // half second after it.
  const ScopeExit overlay = c.ShowWarpOverlay();
  co_await c.Strike({c.power(), Effect::HeavyHit, {}, {{AfterHit::Swap}}});
  co_await Seconds(0.5f);
}

Routine RaiseTheDead(Cast& c) {
  // Read before the blow, because a kill is recognised by the list being exactly one shorter: 5
  // enemies before and 4 after pass the test, while 5 or 3 after stop here.
  const std::size_t before = c.floor.enemies.size();
  co_await AtFront(c, Effect::Scythe, {c.power()});
  if (c.ended() || c.floor.enemies.size() + 1 != before) co_return;
  c.Front(Effect::Raising, 3.0f);
  co_await Seconds(0.5f);
  // Asked again after the wait, in which the player may have died or left. ended() comes first, so
  // that no refusal is logged in that case.
  if (c.ended() || RefuseSecondAlly(c.game)) co_return;
  MessageLog(c.game, "ゾンビとして復活させた！");
  SummonObj(c.game, Prefab::Zombie);
}

constexpr Prefab kMark = Prefab::AttackPreview;

// These rows strike through the Cast they are given, and range and power come from the concept's
// id. A lambda that returns a Routine hands it on without awaiting it, so what it calls must not
// keep references to the lambda's own locals.
constexpr auto kRules = std::to_array<ConceptRule>({
    {2, kMark, [](Cast& c) { return c.Shoot(Effect::FireShot, kLowShot, 0.15f, {c.power(), Effect::MagicHit}); }},
    {5, kMark,
     [](Cast& c) { return c.Shoot(Effect::PoisonShot, kLowShot, 0.15f, Ailment(c, Bad::Poison, Effect::Poison)); }},
    {6, kMark,
     [](Cast& c) { return c.Shoot(Effect::DazzleShot, kLowShot, 0.15f, Ailment(c, Bad::Dizzy, Effect::Dizziness)); }},
    {7, kMark, [](Cast& c) { return AtFront(c, Effect::Shock, Ailment(c, Bad::Paralysis)); }},
    {8, kMark, [](Cast& c) { return AtFront(c, Effect::Confusion, Ailment(c, Bad::Confusion)); }},
    {11, kMark, PoisonedBlow},
    {14, kMark, [](Cast& c) { return c.Strike({c.power(), Effect::Hit, {{Modifier::Leap}}}); }},
    {19, kMark, Stakes},
    {24, kMark, Snipe},
    {25, kMark, [](Cast& c) { return AtFront(c, Effect::Withering, {.special2 = {{AfterHit::Corpse}}}); }},
    {27, kMark,
     [](Cast& c) { return Forward(c, Effect::Punch, {c.power(), Effect::Hit, {}, {{AfterHit::Knockback}}}); }},
    {28, kMark,
     [](Cast& c) {
       return AtFront(c, Effect::Lullaby, {.special2 = {Inflicts(Bad::Sleep, c.By(0.7f, 0.7f, 0.7f, 0.9f))}});
     }},
    {29, kMark,
     [](Cast& c) {
       return c.Shoot(Effect::SpiritShot, kHigh, 0.1f, {c.power(), Effect::Spirit, {{Modifier::SoulScaled}}});
     }},
    {32, kMark, Skewer},
    {34,
     kMark,
     [](Cast& c) { return c.Shoot(Effect::SoulShot, kHigh, 0.1f, {c.power(), Effect::MagicHit}); },
     Condition::None,
     {10, 10, 8, 8}},
    {46, kMark,
     [](Cast& c) { return AtFront(c, Effect::Fangs, {c.power(), Effect::None, {}, {Inflicts(Bad::Fear)}}); }},
    {49, kMark,
     [](Cast& c) { return Forward(c, Effect::GoldLance, {c.power(), Effect::GoldHit, {{Modifier::RarityHigh}}}); }},
    {50, kMark,
     [](Cast& c) { return Forward(c, Effect::SilverLance, {c.power(), Effect::SilverHit, {{Modifier::RarityLow}}}); }},
    {56, kMark, Drill},
    {57, kMark, Chains},
    {58, kMark,
     [](Cast& c) {
       return AtFront(c, Effect::Nightmare,
                      {c.power(), Effect::None, {{Modifier::SleepTriple}}, {Inflicts(Bad::Sleep, 0.8f)}});
     }},
    {88, kMark, [](Cast& c) { return c.Strike({c.power(), Effect::HeavyHit, {}, {{AfterHit::PassThrough}}}); }},
    {90, kMark, DeathSentence},
    {91, kMark, Reversal},
    {109, kMark, RaiseTheDead},
});

}  // namespace

std::span<const ConceptRule> LineConcepts() { return kRules; }

}  // namespace cd::dungeon
