// Reading the floors out of a snapshot, which is checked before anything is built from it.
#pragma once

#include <span>
#include <vector>

#include "data/snapshot.h"

namespace cd::dungeon {

/// One floor's share of a snapshot's lists.
struct SavedFloor {
  const FloorField& floor;
  std::span<const MasuField> masus;
  std::span<const EnemyField> enemies;
  std::span<const SpecialField> specials;
};

/// The snapshot's lists must fit together, as those from LoadQuestSnapshot do.
std::vector<SavedFloor> SplitByFloor(const QuestSnapshot& snapshot);

/// True when it has that many floors, and every position, kind and status in it can be used as it is.
bool CanResume(const QuestSnapshot& snapshot, int floor_count);

}  // namespace cd::dungeon
