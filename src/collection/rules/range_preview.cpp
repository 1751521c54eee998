/*
 * Turns a concept's id and level into the cells it reaches on a small grid, a colour and a
 * sentence. CheckConcept looks up the range, settles the colour and the length at that level, and
 * passes them to the helper for the range's shape. Each helper computes cell numbers relative to
 * the player's fixed cell.
 */
#include "collection/rules/range_preview.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/concept_reach.h"
#include "data/directions.h"
#include "data/rule_tables.h"

namespace cd::collection {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
// Cell 49 lies in row 49 / 9 = 5, counted from 0, so five rows are ahead and 9 - 1 - 5 = 3 behind.
constexpr int kCellsAhead = kPlayerCell / kRangeGridSide;
constexpr int kCellsBehind = kRangeGridSide - 1 - kCellsAhead;

/// A dash that strikes where it ends is drawn like the other dashes, not in the colour of attacks.
constexpr int kStrikingDash = 99;

RangePreview CheckLongRangeAttack(int length, Color color) {
  const bool endless = length == kUnlimited;
  RangePreview line{{}, color, endless ? "前方一直線" : fmt::format("前方{}マス", length)};
  // One step ahead is one row up, or 9 less: 40, 31, 22, 13, 4. A longer reach is cut at the edge,
  // while the text keeps the full length.
  for (int step = 1; step <= (endless ? kCellsAhead : std::min(length, kCellsAhead)); ++step)
    line.cells.push_back(kPlayerCell - step * kRangeGridSide);
  return line;
}

/// The same line ahead and behind, as "前方後方２マス".
RangePreview CheckFrontAndBack(int length, Color color) {
  static constexpr std::string_view kWideDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  RangePreview line = CheckLongRangeAttack(length, color);
  for (int step = 1; step <= std::min(length, kCellsBehind); ++step)
    line.cells.push_back(kPlayerCell + step * kRangeGridSide);
  // Replaces the text of the forward line. The table covers 0 to 9, and the modulo keeps the index
  // inside it.
  line.text = fmt::format("前方後方{}マス", kWideDigits[static_cast<std::size_t>(length) % std::size(kWideDigits)]);
  return line;
}

// Marks one cell, not the way to it: distance 2 gives 49 - 18 = 31. Distances up to 5 stay on the
// grid.
RangePreview CheckLongRangePointAttack(int distance, Color color) {
  if (distance == 0) return {{kPlayerCell}, color, "自身を対象"};
  return {{kPlayerCell - distance * kRangeGridSide}, color, fmt::format("前方{}マス目", distance)};
}

// Patterns are told apart by the address of their function; one not listed here still has its
// cells drawn, but without a sentence.
std::string PatternText(std::vector<DirectionCode> (*pattern)()) {
  if (pattern == slanting_range) return "前方斜め前2マス";
  if (pattern == round_range) return "自身中心範囲1マス";
  if (pattern == wide_range) return "前方横3マス";
  if (pattern == fb_range) return "前方後方1マス";
  if (pattern == frl_range) return "前と左右1マス";
  return {};
}

RangePreview CheckRoundAttack(std::vector<DirectionCode> (*pattern)(), Color color) {
  // Indexed by the value of DirectionCode, so the order must follow that enum: value 0 is cell 40,
  // straight ahead, and value 4 is cell 39, ahead to the left. A value past 7 makes at() throw.
  static constexpr std::array kNeighbours{40, 48, 50, 58, 39, 57, 41, 59};
  RangePreview round{{}, color, PatternText(pattern)};
  for (const DirectionCode direction : pattern()) round.cells.push_back(kNeighbours.at(std::to_underlying(direction)));
  return round;
}

RangePreview CheckEntireAttack(Color color) {
  RangePreview room{{}, color, "部屋内全て(通路の場合は自身中心範囲1マス)"};
  for (int cell = 0; cell < kRangeGridSide * kRangeGridSide; ++cell) {
    if (cell != kPlayerCell) room.cells.push_back(cell);
  }
  return room;
}

Color ColorOf(int cid) {
  if (cid == kStrikingDash) return kBlue;
  switch (concept_type(cid)) {
    case ConceptKind::Attack: return kRed;
    case ConceptKind::Heal: return kGreen;
    default: return kBlue;
  }
}

}  // namespace

RangePreview CheckConcept(int cid, int lv) {
  // Checked first, because the lookups below take the id as it is.
  if (cid < 1 || cid > kConceptCount) return {};
  if (concept_type(cid) == ConceptKind::Passive) return {{}, {}, "--"};

  const Range& range = concept_range(cid);
  const Color color = ColorOf(cid);
  const int length = AtLevel(range.length, lv);
  switch (range.shape) {
    case RangeShape::Line:
      return range.behind_at_top_level && lv == rules::kTopConceptLevel ? CheckFrontAndBack(length, color)
                                                                        : CheckLongRangeAttack(length, color);
    case RangeShape::Point: return CheckLongRangePointAttack(length, color);
    case RangeShape::Relative: return CheckRoundAttack(range.pattern, color);
    // A random target may be anywhere in the room, so both shapes show the same cells.
    case RangeShape::Room:
    case RangeShape::RandomTarget: return CheckEntireAttack(color);
  }
  return {};
}

}  // namespace cd::collection
