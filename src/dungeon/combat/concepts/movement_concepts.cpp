// The concepts that move the player.
#include "data/directions.h"
#include "dungeon/combat/area_attacks.h"
#include "dungeon/combat/concepts/cast.h"
#include "dungeon/combat/ranges.h"
#include "dungeon/floors/effects.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/player_motion.h"

namespace cd::dungeon {
namespace {

// Shared by the jump and by LeapStrike's look ahead, so that the square examined is the one jumped
// to.
constexpr int kJumpLength = 2;

/// False when the player could not set off.
Task<bool> Dash(Cast& c, int range, float speed, Effect trail_effect) {
  if (!LongRangeMove(c.game, range, speed, false, false)) co_return false;
  Node& key = *c.floor.key;
  // Hung on the player's node so that it moves along, and turned by 180 to stream out behind. It
  // is made after the move is accepted, so a refused dash leaves no trail.
  const Handle<Node> trail =
      EffectOn(c.game, trail_effect, key.position(), &key, get_direction_eular(c.floor.now_direction, 180));
  const ScopeExit remove([trail] { Destroy(trail); });
  co_await UntilLanded(c.game);
  co_return true;
}

/// Over whatever lies between. False when there is nowhere to land.
Task<bool> Jump(Cast& c, float speed, Effect landing) {
  // The result is false both when no jump took place and when the player's cast ended on landing,
  // so a caller may go on after true without a check of its own.
  if (c.ended() || !LongRangeMove(c.game, kJumpLength, speed, true, true)) co_return false;
  co_await UntilLanded(c.game);
  c.Own(landing, kLow);
  co_return !c.ended();
}

Routine Whim(Cast& c) {
  c.floor.now_direction = Pick(c.game.random(), kDirections);
  // The facing is held by the floor and shown by the image; both are set, and before the jump,
  // which goes that way.
  c.floor.pi->SetDirection(c.floor.now_direction);
  co_await Jump(c, 1.5f, Effect::Landing);
}

Routine Homecoming(Cast& c) {
  const ScopeExit overlay = c.ShowWarpOverlay();
  Masu* start = c.floor.At(c.floor.first_pos);
  // Tested once before the move and kept, since the result is needed again after the wait. A
  // missing or blocked start leaves the player in place and ends in the failure message.
  const bool free = start && !start->blocked();
  if (free) MovedPosition(c.game, *start, 0, 0.0f);
  co_await Seconds(1.0f);
  free ? c.Heal(c.By(0, 0, 30, 30)) : MessageLog(c.game, "移動に失敗した！");
}

Routine LeapStrike(Cast& c) {
  const std::vector<Masu*> ahead = CheckLongRangePointAttack(c.floor, kJumpLength);
  if (ahead.empty()) co_return;
  // After a strike that kills, the model is on the square already.
  const bool strikes = ahead[0]->enemy || ObjectToHit(*ahead[0]);
  co_await c.Strike({c.power(), Effect::CriticalHit, {{DamageModifier::JumpAfter}}});

  if (co_await Jump(c, strikes ? 0.0f : 1.0f, Effect::Quake)) {
    co_await RoundAttack(c.game, round_range(), {c.second_power(), Effect::Hit, {}, {{AfterHit::Knockback}}});
  } else {
    // Reached when no landing followed: the strike may have moved the model ahead, so it is put
    // back on the square the player holds.
    c.floor.key->SetPosition(c.floor.now_masu->position(kActorHeight));
  }
}

Routine Lightning(Cast& c) {
  // Noted before Dash moves the player; afterwards pos() would no longer give the square of
  // departure. A refused dash skips the strike.
  c.game.combat.starting = c.floor.pos();
  if (co_await Dash(c, c.length(), 0.4f, Effect::RushTrail)) {
    co_await c.Strike({c.power(), Effect::CriticalHit, {{DamageModifier::Distance}}});
  }
}

constexpr auto kRules = std::to_array<ConceptRule>({
    {15, Prefab::SupportPreview, Whim, Condition::RoomOnly},
    {18, Prefab::SupportPreview, [](Cast& c) -> Routine { co_await Dash(c, c.length(), 0.5f, Effect::DashTrail); }},
    {51, Prefab::SupportPreview, [](Cast& c) -> Routine { co_await Dash(c, c.length(), 0.5f, Effect::DashTrail); }},
    {65, Prefab::SupportPreview, Homecoming},
    {89, Prefab::AttackPreview, LeapStrike},
    {99, Prefab::AttackPreview, Lightning},
});

}  // namespace

std::span<const ConceptRule> MovementConcepts() { return kRules; }

}  // namespace cd::dungeon
