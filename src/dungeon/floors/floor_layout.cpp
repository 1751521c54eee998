/*
 * Writes a layout as comma-separated text and reads it back. ParseLayout takes fields off the
 * front of the text in order, so the room count is known before ReadCell checks a cell against it,
 * and one bad field rejects the whole text.
 */
#include "dungeon/floors/floor_layout.h"

#include <iterator>
#include <ranges>
#include <utility>

#include "dungeon/floors/tiles.h"
#include "engine/core/text.h"

namespace cd::dungeon {
namespace {

/// Takes the text up to `separator`, and the separator, off the front.
std::string_view TakeField(std::string_view& text, char separator) {
  const std::string_view field = text.substr(0, text.find(separator));
  // The last field has no separator behind it, so the cut is held to the text's length: "5,7"
  // loses 2 characters, then "7" loses 1.
  text.remove_prefix(std::min(text.size(), field.size() + 1));
  return field;
}

bool ReadCell(std::string_view field, bool designed, FloorLayout& layout) {
  // For a designed cell such as "3.1" this takes the 3 and leaves the 1 in `field` for the kind
  // below.
  const std::optional<int> value = ParseInt(designed ? TakeField(field, '.') : field);
  if (!value || *value < -1 || *value > layout.room_count) return false;
  layout.maparr.push_back(*value);
  if (!designed) return true;

  const std::optional<int> status = ParseInt(field);
  if (!status) return false;
  const auto kind = static_cast<MasuStatus>(*status);
  layout.m_status.push_back(kind);
  return *value == kSolidCell || FloorTile(kind, false).has_value();
}

}  // namespace

std::string ToText(const FloorLayout& layout) {
  std::string text = fmt::format("{},{},{}", layout.height, layout.width, layout.room_count);
  for (std::size_t i = 0; i < layout.maparr.size(); ++i) {
    text.append(",").append(std::to_string(layout.maparr[i]));
    if (!layout.m_status.empty()) text.append(".").append(std::to_string(std::to_underlying(layout.m_status[i])));
  }
  return text;
}

std::optional<FloorLayout> ParseLayout(std::string_view text, bool designed) {
  const auto field_count = std::ranges::count(text, ',') + 1;
  FloorLayout layout;
  // A field that is no number becomes a value that the checks below refuse: 0 for a side, -1 for
  // the room count.
  layout.height = ParseInt(TakeField(text, ',')).value_or(0);
  layout.width = ParseInt(TakeField(text, ',')).value_or(0);
  layout.room_count = ParseInt(TakeField(text, ',')).value_or(-1);
  if (!IsFloorSize(layout.width, layout.height)) return std::nullopt;

  const int cell_count = layout.width * layout.height;
  if (layout.room_count < 0 || layout.room_count > cell_count || field_count != 3 + cell_count) return std::nullopt;
  for (int i = 0; i < cell_count; ++i) {
    if (!ReadCell(TakeField(text, ','), designed, layout)) return std::nullopt;
  }
  return layout;
}

}  // namespace cd::dungeon
