/*
 * Rolls whether an equipped passive saves an item or a concept use from being spent.
 */
#include "dungeon/combat/passives.h"

#include "data/data.h"
#include "dungeon/play/message_log.h"

namespace cd::dungeon {

bool RollToKeep(GameController& game, Passive passive) {
  const bool kept = std::ranges::any_of(game.player.concepts, [&](const ConceptSlot& slot) {
    // The chance is 0.2 at level 1 and 0.36 at level 5. The first success ends the search, so
    // later copies do not draw.
    return Is(slot, passive) && game.random().Float(0.0f, 1.0f) <= Grown(slot, 0.2f, 0.04f);
  });
  if (kept) MessageLog(game, Gold(game.data.concept_title(static_cast<int>(passive))) + "の効果発動！");
  return kept;
}

}  // namespace cd::dungeon
