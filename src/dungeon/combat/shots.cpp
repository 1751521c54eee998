/*
 * Flies an effect from one point to another and, on request, publishes in `now_range` how many
 * squares it has covered.
 */
#include "dungeon/combat/shots.h"

#include "dungeon/floors/effects.h"
#include "engine/core/tween.h"

namespace cd::dungeon {

Routine EffectOnMove(GameController& game, Effect effect, Vec3 start, Vec3 end, int distance, float speed,
                     bool range_check) {
  const Handle<Node> shot = EffectOn(game, effect, start);
  // Aims at the start's own height, so the effect does not tilt.
  shot->LookAt({end.x, start.y, end.z});
  // Runs however the routine ends, so neither the node nor an old range is left behind.
  const ScopeExit landed([=, range = &game.combat.now_range] {
    if (range_check) *range = -1;
    Destroy(shot);
  });

  const Tween flight = TweenMove(game, *shot, end, static_cast<float>(distance) * speed);
  while (flight.running()) {
    // The longer axis counts, so three squares diagonally are 3, and 2.9 is cut to 2.
    const Vec3 flown = glm::abs(shot->position() - start) / kSquareSize;
    if (range_check) game.combat.now_range = static_cast<int>(std::max(flown.x, flown.z));
    co_await NextFrame();
  }
}

}  // namespace cd::dungeon
