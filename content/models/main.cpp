// Makes every model: figures, tiles, objects, effects and sets.
#include <array>

#include "content/models/models.h"

int main(int argc, char** argv) {
  using namespace cd::content;
  return RunStage(argc, argv, [](const Stage& stage) {
    constexpr std::array kGroups{MakeCast,    MakeMonsters, MakeTileSets, MakeSpecialTiles,
                                 MakeObjects, MakeEffects,  MakeRooms,    MakeProps};
    ForEachInParallel(kGroups.size(), [&](std::size_t i) { kGroups[i](stage); });
  });
}
