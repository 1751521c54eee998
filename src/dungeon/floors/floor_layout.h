// A floor's cells before anything stands on them, and their text form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/codes.h"
#include "dungeon/grid.h"

namespace cd::dungeon {

/// The cell value of rock. A corridor is -1 and a room its number.
inline constexpr int kSolidCell = 0;
/// The longest side that a floor may have.
inline constexpr int kMaxFloorSide = 100;

constexpr bool IsFloorSize(int width, int height) {
  return std::min(width, height) >= 1 && std::max(width, height) <= kMaxFloorSide;
}

struct FloorLayout {
  bool Contains(Point cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }
  int IndexOf(Point cell) const { return cell.x + cell.y * width; }
  /// Outside the grid there is rock.
  int At(Point cell) const { return Contains(cell) ? maparr[IndexOf(cell)] : kSolidCell; }

  int height = 0;
  int width = 0;
  int room_count = 0;
  std::vector<int> maparr;           ///< Row by row.
  std::vector<MasuStatus> m_status;  ///< The kind of each cell; empty for a generated floor.

  bool operator==(const FloorLayout&) const = default;
};

/// "height,width,rooms,cell,cell,...", where a designed floor's cells are "value.kind".
std::string ToText(const FloorLayout& layout);

/// None unless the text is whole and every size, room number and kind is one that can be built.
std::optional<FloorLayout> ParseLayout(std::string_view text, bool designed);

}  // namespace cd::dungeon
