// A special object from its set-up to its end.
#pragma once

#include <cstdint>

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Finishes an object that has its template's values, its square, room, body and model; from `record` on resuming.
/// The caller links an ally's `enemies`.
void FirstSet(GameController& game, SpecialObject& object, const SpecialField* record);

/// A negative amount heals. True when this destroys it; the caller then calls DestroySp.
bool Damaged(GameController& game, SpecialObject& object, std::int64_t amount);
/// Takes it off the floor and out of the scene at once, with its HP bar and markers.
void Removed(GameController& game, SpecialObject& object);

/// Its part of the end of a turn: countdowns, blasts, hatching, opening.
void Endphase(GameController& game, SpecialObject& object);

}  // namespace cd::dungeon
