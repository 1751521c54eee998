// A concept's reach, told without a dungeon: cells of a small grid in which the player faces up, and a sentence.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace cd::collection {

/// Cells are numbered row by row from the top left.
inline constexpr int kRangeGridSide = 9;
inline constexpr int kPlayerCell = 49;

struct RangePreview {
  std::vector<int> cells;
  Color color;
  std::string text;
};

/// An unknown concept has no cells and no text.
RangePreview CheckConcept(int cid, int lv);

}  // namespace cd::collection
