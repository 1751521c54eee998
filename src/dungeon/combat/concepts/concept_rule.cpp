/*
 * Finds a concept's row across the five tables and lists the squares its range covers. The search
 * is linear and the first match wins, so an id must be unique across all tables; the pointer
 * returned leads into the tables themselves.
 */
#include "dungeon/combat/concepts/concept_rule.h"

#include <algorithm>

#include "data/rule_tables.h"
#include "dungeon/combat/ranges.h"

namespace cd::dungeon {

const ConceptRule* FindConceptRule(int id) {
  for (const auto table : {LineConcepts(), AreaConcepts(), MovementConcepts(), BuffConcepts(), ObjectConcepts()}) {
    const auto found = std::ranges::find(table, id, &ConceptRule::id);
    if (found != table.end()) return &*found;
  }
  return nullptr;
}

std::vector<Masu*> SquaresIn(FloorController& floor, const Range& range, int lv) {
  const int length = AtLevel(range.length, lv);
  if (range.shape == RangeShape::Point) return CheckLongRangePointAttack(floor, length);
  if (range.shape == RangeShape::Relative) return CheckRoundAttack(floor, range.pattern());
  // Room and RandomTarget both end here, so a random strike lists every square that
  // CheckEntireAttack gives, not one target.
  if (range.shape != RangeShape::Line) return CheckEntireAttack(floor);

  std::vector<Masu*> squares = CheckLongRangeAttack(floor, length, range.multi);
  if (range.behind_at_top_level && lv == rules::kTopConceptLevel) {
    std::ranges::copy(CheckLongRangeAttack(floor, length, range.multi, Opposite(floor.now_direction)),
                      std::back_inserter(squares));
  }
  return squares;
}

}  // namespace cd::dungeon
