// What a concept is to the dungeon: one row of a table, with its marker and its effect. Its range and power are
// data's, which the previews and the cards share.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "data/concept_reach.h"
#include "dungeon/floors/floor_controller.h"
#include "dungeon/hit.h"

namespace cd::dungeon {

class Cast;

enum class Condition {
  None,
  RoomOnly,
  DespiteParalysis,
  StatusOnly,  ///< Needs a bad status, and works despite paralysis too.
};

struct ConceptRule {
  int id;
  Prefab marker;
  /// One that takes time is a routine.
  std::variant<void (*)(Cast&), Routine (*)(Cast&)> effect;
  Condition condition = Condition::None;
  ByLevel<std::int64_t> soul_cost{};
};

// The tables, by kind of effect.
std::span<const ConceptRule> LineConcepts();
std::span<const ConceptRule> AreaConcepts();
std::span<const ConceptRule> MovementConcepts();
std::span<const ConceptRule> BuffConcepts();
std::span<const ConceptRule> ObjectConcepts();

/// Null for a passive concept, an empty slot or an unknown id.
const ConceptRule* FindConceptRule(int id);

/// What `concept_range` covers from where the player stands.
std::vector<Masu*> SquaresIn(FloorController& floor, const Range& range, int lv);

}  // namespace cd::dungeon
