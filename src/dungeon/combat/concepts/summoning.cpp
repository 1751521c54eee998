/*
 * Places summoned objects on the square in front of the player and keeps allies to one at a time.
 * SummonObj does not test for an ally, so callers that summon one ask RefuseSecondAlly first.
 */
#include "dungeon/combat/concepts/summoning.h"

#include <algorithm>

#include "dungeon/floors/effects.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/play/footing.h"
#include "dungeon/play/message_log.h"

namespace cd::dungeon {

void SummonObj(GameController& game, Prefab prefab) {
  Masu* front = game.floor().front();
  // The null test must come first, as the others dereference the square. A true RouteCheck counts
  // as an obstacle.
  if (front && !RouteCheck(game.floor(), *front) && !front->blocked() && front->masu_status != MasuStatus::Stairs) {
    EffectOn(game, Effect::Appear, front->position(5.0f));
    CreateSpObj(game, prefab, *front);
  } else if (prefab == Prefab::Mine1 || prefab == Prefab::Mine2) {
    MessageLog(game, "その場所には設置することができない！");
  } else {
    MessageLog(game, "その場所には呼び出すことができない！");
  }
}

bool RefuseSecondAlly(GameController& game) {
  const bool refused = std::ranges::count(game.floor().sp_objs, SpecialObjectType::Ally, &SpecialObject::type) > 0;
  if (refused) MessageLog(game, "これ以上仲間を呼ぶことはできない！");
  return refused;
}

}  // namespace cd::dungeon
