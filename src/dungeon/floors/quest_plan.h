// A quest's texts, read and checked before anything is built from them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/records.h"
#include "dungeon/floors/floor_generator.h"
#include "dungeon/slots.h"

namespace cd::dungeon {

/// An entry of a designed floor's arrangement.
struct Placement {
  enum class Kind { Player = 0, Enemy = 1, Object = 2 };

  Kind kind;
  int id;  ///< A monster's kind or an object's `Prefab`.
  Point cell;
  int lv;
};

struct FloorPlan {
  bool designed() const { return !map.empty(); }

  std::string map;                  ///< A designed floor's layout text.
  std::vector<Placement> arranges;  ///< Its occupants, the player first.
};

struct QuestPlan {
  std::vector<FloorPlan> floors;
  std::vector<int> info_bgm;  ///< Each floor's tile set and music.
  GeneratorSettings generator;
};

/// None when the quest cannot be built. `enemy_kinds` is the length of the enemy table.
std::optional<QuestPlan> PlanQuest(const DungeonField& quest, std::span<const FloorItem> designed_floors,
                                   int enemy_kinds);

/// Adds the two chests of the tutorial's second floor.
void AddTutorialChests(QuestPlan& plan);

}  // namespace cd::dungeon
