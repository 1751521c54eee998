/*
 * Parses floors drawn as text maps, in two stages. ReadDrawings splits a file into headings,
 * legends and map rows; Build then turns each drawing into squares, numbered rooms, monsters and
 * fixtures. Because of the split, a legend may stand below the map that uses it. Squares are
 * stored row by row at x + y * width, a layout that At, FillRoom and NumberRooms share. LayoutText
 * and ArrangementText write a finished floor out as comma-separated text.
 */
#include "content/catalog/floor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <fmt/format.h>

namespace cd::content {
namespace {

enum class Area { Solid, Room, Corridor };

struct Symbol {
  char letter;
  Area area;
  MasuStatus ground;
  std::optional<Fixture> fixture;
};

constexpr char kStart = '@';
constexpr char kRoomFloor = '.';

// Capital letters stay out of this table, because legends use them for monsters. SymbolOf takes
// the first entry with a letter, so a letter must not be given two meanings.
constexpr auto kSymbols = std::to_array<Symbol>({
    {'#', Area::Solid, MasuStatus::Wall},
    {',', Area::Corridor, MasuStatus::PlainFloor},
    {'|', Area::Corridor, MasuStatus::PlainFloor, Fixture::SealGate},
    {'%', Area::Corridor, MasuStatus::PlainFloor, Fixture::ClearGate},
    {':', Area::Corridor, MasuStatus::PlainFloor, Fixture::SealMark},
    {kRoomFloor, Area::Room, MasuStatus::PlainFloor},
    {kStart, Area::Room, MasuStatus::PlainFloor},
    {'>', Area::Room, MasuStatus::Stairs},
    {'_', Area::Room, MasuStatus::IceFloor},
    {'~', Area::Room, MasuStatus::PoisonSwamp},
    {'=', Area::Room, MasuStatus::LavaFloor},
    {'^', Area::Room, MasuStatus::Spikes},
    {'*', Area::Room, MasuStatus::BlowAway},
    {'!', Area::Room, MasuStatus::ExplosionFloor, Fixture::Trap},
    {'x', Area::Room, MasuStatus::NoAttackPanel},
    {'z', Area::Room, MasuStatus::NoConceptPanel},
    {'?', Area::Room, MasuStatus::QuestionPanel},
    {'p', Area::Room, MasuStatus::PowerPanel},
    {'g', Area::Room, MasuStatus::GuardPanel},
    {'+', Area::Room, MasuStatus::RecoveryPanel},
    {'$', Area::Room, MasuStatus::PlainFloor, Fixture::Chest},
    {'h', Area::Room, MasuStatus::PlainFloor, Fixture::HealItem},
    {'t', Area::Room, MasuStatus::PlainFloor, Fixture::AttackItem},
    {'i', Area::Room, MasuStatus::PlainFloor, Fixture::AnyItem},
    {'o', Area::Room, MasuStatus::PlainFloor, Fixture::Block},
    {'s', Area::Room, MasuStatus::PlainFloor, Fixture::SpawnMarker},
    {'f', Area::Room, MasuStatus::PlainFloor, Fixture::Flame},
});

/// A room square whose room has no number yet.
constexpr int kUnnumbered = -2;

struct LegendEntry {
  char letter = 0;
  int kind = 0;
  int level = 0;
};

/// One floor as it is written.
struct Drawing {
  SourceLine heading;
  std::vector<LegendEntry> legend;
  std::vector<SourceLine> rows;
};

/// "monster A 12" or "monster A 12 level 30".
LegendEntry ParseLegend(const SourceLine& line) {
  const std::vector<std::string> words = SplitWords(line.text);
  const bool leveled = words.size() == 5 && words[3] == "level";
  // The word count is tested first, so that the later tests can index words[1]. "monster A 12
  // level 30" has five words and gives {'A', 12, 30}; the three-word form gives level 0.
  if ((words.size() != 3 && !leveled) || words[1].size() != 1 || words[1][0] < 'A' || words[1][0] > 'Z') {
    Reject(line.place, "expected \"monster <capital letter> <kind> [level <n>]\"");
  }
  return {words[1][0], ParseCount(line.place, words[2]), leveled ? ParseCount(line.place, words[4]) : 0};
}

std::vector<Drawing> ReadDrawings(const std::filesystem::path& file) {
  std::vector<Drawing> drawings;
  for (const SourceLine& line : ReadLines(file)) {
    // Empty lines are dropped even between two rows, so they do not split a map.
    if (line.text.empty() || line.text.starts_with("//")) continue;
    if (line.text.starts_with("floor ")) {
      drawings.push_back({line});
    } else if (drawings.empty()) {
      Reject(line.place, "expected \"floor <name>\"");
    } else if (line.text.starts_with("monster ")) {
      drawings.back().legend.push_back(ParseLegend(line));
    } else {
      // Whatever was not recognised above counts as a map row, so a mistyped keyword goes
      // unnoticed until the rows are examined.
      drawings.back().rows.push_back(line);
    }
  }
  return drawings;
}

const Symbol& SymbolOf(const Drawing& drawing, const SourceLine& row, char letter) {
  // A letter from the legend is looked up as plain room floor, the ground under the monster; Build
  // adds the monster itself.
  const bool monster = std::ranges::find(drawing.legend, letter, &LegendEntry::letter) != drawing.legend.end();
  const auto* symbol = std::ranges::find(kSymbols, monster ? kRoomFloor : letter, &Symbol::letter);
  if (symbol == kSymbols.end()) Reject(row.place, fmt::format("'{}' means nothing on a map", letter));
  return *symbol;
}

std::vector<Spot> SpotsOf(const Drawing& drawing, char letter) {
  std::vector<Spot> spots;
  for (int y = 0; y < std::ssize(drawing.rows); ++y) {
    const std::string& text = drawing.rows[y].text;
    for (int x = 0; x < std::ssize(text); ++x) {
      if (text[x] == letter) spots.push_back({x, y});
    }
  }
  return spots;
}

void FillRoom(DesignedFloor& floor, Spot spot) {
  // Solid, corridor and already numbered squares end the recursion. So does a spot off the map,
  // for which At gives a default Square; its room must therefore never equal kUnnumbered.
  if (floor.At(spot).room != kUnnumbered) return;
  // The number is written before the recursion, or two neighbouring squares would call each other
  // without end.
  floor.squares[spot.x + spot.y * floor.width].room = floor.room_count;
  for (const Spot next : Neighbours(spot)) FillRoom(floor, next);
}

/// Room squares that touch make one room.
void NumberRooms(DesignedFloor& floor) {
  for (int index = 0; index < std::ssize(floor.squares); ++index) {
    if (floor.squares[index].room != kUnnumbered) continue;
    // The count is raised first, so FillRoom writes the new count as the room's number, and the
    // last room's number equals room_count.
    ++floor.room_count;
    // With a width of 10, index 23 is the spot {3, 2}.
    FillRoom(floor, {index % floor.width, index / floor.width});
  }
}

void LaySquares(const Drawing& drawing, DesignedFloor& floor) {
  for (int y = 0; y < floor.height; ++y) {
    const SourceLine& row = drawing.rows[y];
    // A row of another length would push the squares after it away from x + y * width.
    if (std::ssize(row.text) != floor.width) Reject(row.place, "the rows of a map must be equally long");
    for (int x = 0; x < floor.width; ++x) {
      const Symbol& symbol = SymbolOf(drawing, row, row.text[x]);
      const int room = symbol.area == Area::Solid ? kSolid : symbol.area == Area::Corridor ? kCorridor : kUnnumbered;
      floor.squares.push_back({room, symbol.ground});
      if (symbol.fixture) floor.fixtures.push_back({{x, y}, *symbol.fixture});
    }
  }
  // Filling a room looks at squares to the right and below, so the whole grid must be laid first.
  NumberRooms(floor);
}

DesignedFloor Build(const Drawing& drawing) {
  const Place& place = drawing.heading.place;
  const std::vector<Spot> starts = SpotsOf(drawing, kStart);
  // Finding a start also proves that the drawing has a row, which rows.front() below relies on.
  if (starts.size() != 1) Reject(place, "a floor needs exactly one start");

  DesignedFloor floor{.name = SplitWords(drawing.heading.text).back(),
                      .place = place,
                      .width = static_cast<int>(drawing.rows.front().text.size()),
                      .height = static_cast<int>(drawing.rows.size()),
                      .start = starts.front()};
  LaySquares(drawing, floor);
  for (const LegendEntry& entry : drawing.legend) {
    // One legend entry puts a monster on each square that bears its letter, and none if the map
    // does not use it.
    for (const Spot spot : SpotsOf(drawing, entry.letter)) floor.monsters.push_back({spot, entry.kind, entry.level});
  }
  return floor;
}

}  // namespace

// These squares share a side with the spot, so two rooms that touch only at a corner stay
// separate.
std::array<Spot, 4> Neighbours(Spot spot) {
  return {{{spot.x, spot.y - 1}, {spot.x - 1, spot.y}, {spot.x + 1, spot.y}, {spot.x, spot.y + 1}}};
}

Square DesignedFloor::At(Spot spot) const {
  const bool inside = spot.x >= 0 && spot.x < width && spot.y >= 0 && spot.y < height;
  return inside ? squares[spot.x + spot.y * width] : Square{};
}

std::string DesignedFloor::LayoutText() const {
  // Height comes before width: a floor 12 wide and 8 high with 3 rooms begins "8,12,3", and 96
  // pairs of room and ground follow.
  std::string text = fmt::format("{},{},{}", height, width, room_count);
  for (const Square& square : squares) text += fmt::format(",{}.{}", square.room, std::to_underlying(square.ground));
  return text;
}

std::string DesignedFloor::ArrangementText() const {
  // The start comes first: a monster that is being set up asks which room the player is in.
  std::string text = fmt::format("0.0.{}.{}.0", start.x, start.y);
  // An entry is type, kind, x, y and level, where the type is 0 for the start, 1 for a monster and
  // 2 for a fixture. A monster of kind 12 at {4, 3} with level 30 gives ",1.12.4.3.30".
  for (const auto& [spot, kind, level] : monsters) text += fmt::format(",1.{}.{}.{}.{}", kind, spot.x, spot.y, level);
  for (const auto& [spot, fixture] : fixtures) {
    text += fmt::format(",2.{}.{}.{}.0", std::to_underlying(fixture), spot.x, spot.y);
  }
  return text;
}

// The floors leave here without their final ids; ReadFloorFolder assigns those and refuses
// repeated names.
std::vector<DesignedFloor> ReadFloors(const std::filesystem::path& file) {
  std::vector<DesignedFloor> floors;
  for (const Drawing& drawing : ReadDrawings(file)) floors.push_back(Build(drawing));
  return floors;
}

}  // namespace cd::content
