// The special squares that a quest's rules scatter over a generated floor.
#pragma once

#include "dungeon/floors/floor_layout.h"
#include "dungeon/quest_state.h"
#include "engine/core/random.h"

namespace cd::dungeon {

/// The kind of an open cell. Each rule of the quest that fits the cell draws, and the last success wins.
MasuStatus DrawGimmickTile(const FloorLayout& layout, Point cell, const QuestRules& rules, Random& random);

}  // namespace cd::dungeon
