/*
 * Carries out the steps that concept effects are built from: showing effects, striking the range,
 * buffing and healing. Strike is the centre, as StrikeAfter, Waves and Shoot all end in it, and it
 * picks the attack routine by the range's shape. Strike, Own, Buff and Heal test ended() when they
 * run, so they may follow a wait unguarded; Turned and Front do not.
 */
#include "dungeon/combat/concepts/cast.h"

#include "data/directions.h"
#include "dungeon/combat/area_attacks.h"
#include "dungeon/combat/shots.h"
#include "dungeon/floors/effects.h"
#include "dungeon/play/vitals.h"
#include "engine/render/camera.h"
#include "shell/services.h"

namespace cd::dungeon {

bool Cast::top_level() const { return lv == rules::kTopConceptLevel; }

std::int64_t Cast::power() const { return concept_power(id, lv); }

std::int64_t Cast::second_power() const { return concept_second_power(id, lv); }

void Cast::Own(Effect effect, float height) const {
  if (!ended()) EffectOn(game, effect, floor.now_masu->position(height));
}

void Cast::Turned(Effect effect) const {
  EffectOn(game, effect, floor.now_masu->position(kHigh), nullptr, get_direction_eular(floor.now_direction, 0));
}

void Cast::Front(Effect effect, float height) const {
  if (const Masu* front = floor.front()) EffectOn(game, effect, front->position(height));
}

Routine Cast::Strike(Hit hit) const {
  if (ended()) co_return;
  switch (range_.shape) {
    case RangeShape::Line: co_await LongRangeAttack(game, length(), range_.multi, std::move(hit)); break;
    case RangeShape::Point: co_await LongRangePointAttack(game, length(), std::move(hit)); break;
    case RangeShape::Relative: co_await RoundAttack(game, range_.pattern(), std::move(hit)); break;
    case RangeShape::Room: co_await EntireAttack(game, std::move(hit)); break;
    case RangeShape::RandomTarget:
      // The pause is for a strike that reports true; otherwise the routine ends at once.
      if (co_await EntireRandomAttack(game, true, std::move(hit))) co_await Seconds(0.5f);
      break;
  }
}

Routine Cast::StrikeAfter(float seconds, Hit hit) const {
  co_await Seconds(seconds);
  co_await Strike(std::move(hit));
}

Routine Cast::Waves(int count, float pause, Hit hit) const {
  for (int wave = 0; wave < count; ++wave) {
    // Passes a copy, since Strike moves its hit onwards and the next wave needs it whole. The
    // pause follows the last wave too: 3 waves with 0.2 wait 0.6 seconds in all.
    co_await Strike(hit);
    co_await Seconds(pause);
  }
}

Routine Cast::Shoot(Effect shot, float lift, float speed, Hit hit) const {
  // With no square to fly over the shot is left out, but the strike below still runs.
  if (const std::vector<Masu*> path = SquaresIn(floor, range_, lv); !path.empty()) {
    co_await EffectOnMove(game, shot, floor.now_masu->position(lift), path.back()->position(kHigh),
                          static_cast<int>(path.size()), speed);
  }
  co_await Strike(std::move(hit));
}

Routine Cast::SlowMotion() const {
  Time& time = game.engine().time();
  // Set up before anything is changed, so the scale and the colours come back even if the routine
  // is dropped during a wait.
  const ScopeExit restore([&time, camera = game.scene.main_camera] {
    time.scale = 1.0f;
    if (camera) camera->monotone = false;
  });
  game.scene.main_camera->monotone = true;
  game.services.sound.PlayEffectSE("shoot_magic");
  co_await Seconds(0.1f);
  time.scale = 0.01f;
  // Waits in real time: at a scale of 0.01, one scaled second would last 100 real ones.
  co_await RealSeconds(1.0f);
}

ScopeExit Cast::ShowWarpOverlay() const {
  game.battle_ui.warp_overlay->SetActive(true);
  return ScopeExit([overlay = game.battle_ui.warp_overlay] {
    if (overlay) overlay->SetActive(false);
  });
}

void Cast::Buff(StatusId type, int turn, int count) const {
  if (!ended()) GetStatus(game, type, turn, count);
}

void Cast::Heal(std::int64_t amount) const {
  if (amount != 0 && !ended()) dungeon::Heal(game, amount, true);
}

}  // namespace cd::dungeon
