// Keeps the HP bars of neighbouring actors from lying on one another.
#pragma once

#include <span>
#include <vector>

#include "engine/core/node.h"

namespace cd::dungeon {

/// A bar's footprint on the screen, y up.
struct Footprint {
  Vec2 min{0};
  Vec2 max{0};
};

/// How far each footprint must rise so that none overlaps another. The lowest on the screen, which stands nearest the
/// camera, keeps its place; one behind it rises just clear of what it would cover.
std::vector<float> Lifts(std::span<const Footprint> footprints);

/// On the canvas of the bars: puts each over its actor, then spreads those that would overlap. It ticks before the
/// bars, which are made after it.
class BarSpacing : public Component {
 public:
  void LateUpdate() override;
};

}  // namespace cd::dungeon
