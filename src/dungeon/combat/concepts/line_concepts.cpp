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

constexpr float kLowShot = 3.0f;

Hit Ailment(const Cast& c, Bad status, Effect effect = Effect::None) {
  return {0, effect, {}, {Inflicts(status, c.By(0.5f, 0.65f, 0.65f, 0.8f))}};
}

/// A blow whose own effect stands on the square in front.
Routine AtFront(Cast& c, Effect effect, Hit hit) {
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
  co_await c.Strike({c.By(20, 25, 25, 30), Effect::Hit});
  if (!c.ended()) PlayerBadStatus(c.game, Bad::Poison);
}

Routine Stakes(Cast& c) {
  c.Front(Effect::Stakes, kLow);
  return c.StrikeAfter(0.1f, {c.By(8, 10, 10, 12), Effect::None, {}, {Inflicts(Bad::Pinned, 0.5f)}});
}

Routine Snipe(Cast& c) {
  c.Turned(Effect::Muzzle);
  return c.Shoot(Effect::Bullet, kHigh, 0.05f,
                 {c.By(30, 35, 35, 35), Effect::FieryHit, {{Modifier::Critical, c.By(0.5f, 0.5f, 0.5f, 1.0f)}}});
}

Routine Skewer(Cast& c) {
  const Hit hit{c.By(11, 14, 14, 14), Effect::Cut};
  const DirectionCode facing = c.floor.now_direction;
  if (c.top_level()) {
    EffectOn(c.game, Effect::Thrust, c.floor.now_masu->position(kHigh), nullptr, get_direction_eular(facing, 180));
  }
  co_await Forward(c, Effect::Thrust, hit);
  if (!c.top_level()) co_return;
  c.floor.now_direction = Opposite(facing);
  co_await c.Strike(hit);
  c.floor.now_direction = facing;
}

Routine Drill(Cast& c) {
  if (const std::vector<Masu*> path = CheckLongRangeAttack(c.floor, kUnlimited, true); !path.empty()) {
    c.game.Start(EffectOnMove(c.game, Effect::Drill, c.floor.now_masu->position(kHigh), path.back()->position(kHigh),
                              static_cast<int>(path.size()), 0.1f, true));
  }
  return c.Strike({c.By(14, 17, 17, 20), Effect::HeavyHit, {{Modifier::ChestDouble}}});
}

Routine Chains(Cast& c) {
  c.Front(Effect::Chains, kLow);
  return c.StrikeAfter(0.1f, {.special2 = {Inflicts(Bad::Pinned)}});
}

Routine DeathSentence(Cast& c) {
  c.Front(Effect::DeathStroke);
  return c.StrikeAfter(0.1f, {.special1 = {{Modifier::Fatal}}});
}

Routine Reversal(Cast& c) {
  const ScopeExit overlay = c.ShowWarpOverlay();
  co_await c.Strike({c.By(22, 25, 25, 25), Effect::HeavyHit, {}, {{AfterHit::Swap}}});
  co_await Seconds(0.5f);
}

Routine RaiseTheDead(Cast& c) {
  const std::size_t before = c.floor.enemies.size();
  co_await AtFront(c, Effect::Scythe, {c.By(30, 35, 40, 40)});
  if (c.ended() || c.floor.enemies.size() + 1 != before) co_return;
  c.Front(Effect::Raising, 3.0f);
  co_await Seconds(0.5f);
  if (c.ended() || RefuseSecondAlly(c.game)) co_return;
  MessageLog(c.game, "ゾンビとして復活させた！");
  SummonObj(c.game, Prefab::Zombie);
}

constexpr Prefab kMark = Prefab::AttackPreview;

constexpr auto kRules = std::to_array<ConceptRule>({
    {2, Line(3), kMark,
     [](Cast& c) { return c.Shoot(Effect::FireShot, kLowShot, 0.15f, {c.By(10, 12, 12, 15), Effect::MagicHit}); }},
    {5, Line(3), kMark,
     [](Cast& c) { return c.Shoot(Effect::PoisonShot, kLowShot, 0.15f, Ailment(c, Bad::Poison, Effect::Poison)); }},
    {6, Line(3), kMark,
     [](Cast& c) { return c.Shoot(Effect::DazzleShot, kLowShot, 0.15f, Ailment(c, Bad::Dizzy, Effect::Dizziness)); }},
    {7, Line(1), kMark, [](Cast& c) { return AtFront(c, Effect::Shock, Ailment(c, Bad::Paralysis)); }},
    {8, Line(1), kMark, [](Cast& c) { return AtFront(c, Effect::Confusion, Ailment(c, Bad::Confusion)); }},
    {11, Line(1), kMark, PoisonedBlow},
    {14, Ahead(2), kMark, [](Cast& c) { return c.Strike({c.By(20, 21, 21, 22), Effect::Hit, {{Modifier::Leap}}}); }},
    {19, Line(1), kMark, Stakes},
    {24, Line(5), kMark, Snipe},
    {25, Line(1), kMark, [](Cast& c) { return AtFront(c, Effect::Withering, {.special2 = {{AfterHit::Corpse}}}); }},
    {27, Line(1), kMark,
     [](Cast& c) { return Forward(c, Effect::Punch, {c.By(0, 0, 0, 5), Effect::Hit, {}, {{AfterHit::Knockback}}}); }},
    {28, Line(1), kMark,
     [](Cast& c) {
       return AtFront(c, Effect::Lullaby, {.special2 = {Inflicts(Bad::Sleep, c.By(0.7f, 0.7f, 0.7f, 0.9f))}});
     }},
    {29, Line({3, 3, 3, 5}), kMark,
     [](Cast& c) { return c.Shoot(Effect::SpiritShot, kHigh, 0.1f, {5, Effect::Spirit, {{Modifier::SoulScaled}}}); }},
    {32,
     {.shape = RangeShape::Line, .length = {2, 2, 2, 2}, .multi = true, .behind_at_top_level = true},
     kMark,
     Skewer},
    {34,
     Line(5),
     kMark,
     [](Cast& c) { return c.Shoot(Effect::SoulShot, kHigh, 0.1f, {c.By(27, 30, 30, 33), Effect::MagicHit}); },
     Condition::None,
     {10, 10, 8, 8}},
    {46, Line(1), kMark,
     [](Cast& c) {
       return AtFront(c, Effect::Fangs, {c.By(17, 20, 20, 23), Effect::None, {}, {Inflicts(Bad::Fear)}});
     }},
    {49, Pierce(2), kMark,
     [](Cast& c) {
       return Forward(c, Effect::GoldLance, {c.By(12, 14, 14, 16), Effect::GoldHit, {{Modifier::RarityHigh}}});
     }},
    {50, Pierce(2), kMark,
     [](Cast& c) {
       return Forward(c, Effect::SilverLance, {c.By(12, 14, 14, 16), Effect::SilverHit, {{Modifier::RarityLow}}});
     }},
    {56, Pierce(kUnlimited), kMark, Drill},
    {57, Line(1), kMark, Chains},
    {58, Line(1), kMark,
     [](Cast& c) {
       return AtFront(c, Effect::Nightmare,
                      {c.By(16, 20, 20, 24), Effect::None, {{Modifier::SleepTriple}}, {Inflicts(Bad::Sleep, 0.8f)}});
     }},
    {88, Line(1), kMark,
     [](Cast& c) { return c.Strike({c.By(25, 27, 30, 30), Effect::HeavyHit, {}, {{AfterHit::PassThrough}}}); }},
    {90, Line(1), kMark, DeathSentence},
    {91, Line({3, 3, 5, 5}), kMark, Reversal},
    {109, Line(1), kMark, RaiseTheDead},
});

}  // namespace

std::span<const ConceptRule> LineConcepts() { return kRules; }

}  // namespace cd::dungeon
