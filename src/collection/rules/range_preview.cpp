#include "collection/rules/range_preview.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/directions.h"
#include "data/lists.h"
#include "data/rule_tables.h"

namespace cd::collection {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr int kStraightLine = -1;
constexpr int kCellsAhead = kPlayerCell / kRangeGridSide;

RangePreview CheckLongRangeAttack(int length, Color color) {
  const bool endless = length == kStraightLine;
  RangePreview line{{}, color, endless ? "前方一直線" : fmt::format("前方{}マス", length)};
  for (int step = 1; step <= (endless ? kCellsAhead : length); ++step)
    line.cells.push_back(kPlayerCell - step * kRangeGridSide);
  return line;
}

RangePreview CheckLongRangePointAttack(int distance) {
  return {{kPlayerCell - distance * kRangeGridSide}, kRed, fmt::format("前方{}マス目", distance)};
}

RangePreview CheckRoundAttack(const std::vector<DirectionCode>& directions, std::string text) {
  static constexpr std::array kNeighbours{40, 48, 50, 58, 39, 57, 41, 59};
  RangePreview round{{}, kRed, std::move(text)};
  for (const DirectionCode direction : directions) round.cells.push_back(kNeighbours.at(std::to_underlying(direction)));
  return round;
}

RangePreview CheckEntireAttack(Color color) {
  RangePreview room{{}, color, "部屋内全て(通路の場合は自身中心範囲1マス)"};
  for (int cell = 0; cell < kRangeGridSide * kRangeGridSide; ++cell) {
    if (cell != kPlayerCell) room.cells.push_back(cell);
  }
  return room;
}

}  // namespace

RangePreview CheckConcept(int cid, int lv) {
  const auto among = [cid](std::initializer_list<int> ids) { return Holds(ids, cid); };
  if (cid < 1 || cid > kConceptCount) return {};
  if (concept_type(cid) == ConceptKind::Passive) return {{}, {}, "--"};

  if (cid == 32 && lv == kMaxConceptLevel) return {{40, 31, 58, 67}, kRed, "前方後方２マス"};
  if (among({7, 8, 11, 19, 25, 27, 28, 46, 57, 58, 88, 90, 109})) return CheckLongRangeAttack(1, kRed);
  if (among({32, 49, 50})) return CheckLongRangeAttack(2, kRed);
  if (among({2, 5, 6})) return CheckLongRangeAttack(3, kRed);
  if (among({24, 34})) return CheckLongRangeAttack(5, kRed);
  if (cid == 29) return CheckLongRangeAttack(lv >= 4 ? 5 : 3, kRed);
  if (cid == 91) return CheckLongRangeAttack(lv >= 3 ? 5 : 3, kRed);
  if (cid == 56) return CheckLongRangeAttack(kStraightLine, kRed);
  if (among({14, 89})) return CheckLongRangePointAttack(2);

  if (cid == 17) return CheckRoundAttack(slanting_range(), "前方斜め前2マス");
  if (cid == 3) return CheckRoundAttack(wide_range(), "前方横3マス");
  if (cid == 94) return CheckRoundAttack(frl_range(), "前と左右1マス");
  if (among({9, 10, 55, 71, 92, 100})) return CheckRoundAttack(round_range(), "自身中心範囲1マス");
  if (among({36, 47, 48, 96, 98, 102, 103, 104, 108, 111})) return CheckEntireAttack(kRed);

  if (among({13, 33, 52, 60, 61, 95, 106})) return CheckLongRangeAttack(1, kBlue);
  if (cid == 18) return CheckLongRangeAttack(2, kBlue);
  if (among({51, 99})) return CheckLongRangeAttack(kStraightLine, kBlue);
  if (cid == 53) return CheckEntireAttack(kBlue);
  return {{kPlayerCell}, concept_type(cid) == ConceptKind::Heal ? kGreen : kBlue, "自身を対象"};
}

}  // namespace cd::collection
