/*
 * Turns a floor drawn as text into the layout and the entry list that the game reads. The layout
 * is made in two passes: the first sorts letters into walls, corridors and squares still without a
 * room, and the second gives each connected group of those a number. Monsters and objects do not
 * affect the layout; they are gathered separately when the whole floor item is built.
 */
#include "tests/support/drawn_floor.h"

#include <stdexcept>
#include <utility>

#include "dungeon/floors/masu.h"
#include "engine/core/text.h"

namespace cd::test {
namespace {

using dungeon::FloorLayout;
using dungeon::Point;
using dungeon::Prefab;

// Marks a room square until the second pass reaches it, so it must differ from the room numbers
// and from the values for walls and corridors.
constexpr int kUnnumbered = -9;

MasuStatus KindOf(char letter) {
  switch (letter) {
    case '#': return MasuStatus::Wall;
    case '>': return MasuStatus::Stairs;
    case '_': return MasuStatus::IceFloor;
    case '~': return MasuStatus::PoisonSwamp;
    case '^': return MasuStatus::LavaFloor;
    case '!': return MasuStatus::Spikes;
    case '*': return MasuStatus::BlowAway;
    case 'x': return MasuStatus::ExplosionFloor;
    case 'N': return MasuStatus::NoAttackPanel;
    case 'S': return MasuStatus::NoConceptPanel;
    case 'P': return MasuStatus::PowerPanel;
    case 'G': return MasuStatus::GuardPanel;
    case 'R': return MasuStatus::RecoveryPanel;
    case '?': return MasuStatus::QuestionPanel;
    default: return MasuStatus::PlainFloor;
  }
}

// Spreads in the four straight directions and stops at walls, corridors and squares already
// numbered. Squares that touch only at a corner therefore belong to different rooms.
void NumberRoom(FloorLayout& layout, Point cell) {
  if (layout.At(cell) != kUnnumbered) return;
  layout.maparr[layout.IndexOf(cell)] = layout.room_count;
  for (DirectionCode direction : dungeon::kStraightDirections) NumberRoom(layout, cell + dungeon::StepOf(direction));
}

}  // namespace

FloorLayout DrawnFloor::Layout() const {
  // The first row sets the width, and a drawing without rows throws here.
  FloorLayout layout{.height = static_cast<int>(rows.size()), .width = static_cast<int>(rows.at(0).size())};
  for (const char letter : Join(rows, "")) {
    const bool corridor = letter == ',' || in_corridor.contains(letter);
    layout.maparr.push_back(letter == '#' ? dungeon::kSolidCell : corridor ? dungeon::kCorridor : kUnnumbered);
    layout.m_status.push_back(KindOf(letter));
  }
  if (std::ssize(layout.maparr) != layout.width * layout.height) throw std::logic_error("the rows differ in length");

  for (int index = 0; index < std::ssize(layout.maparr); ++index) {
    if (layout.maparr[index] != kUnnumbered) continue;
    // Counted before the fill, which writes the count as the number. With a width of 9, index 11
    // is the square (2, 1).
    ++layout.room_count;
    NumberRoom(layout, {index % layout.width, index / layout.width});
  }
  return layout;
}

FloorItem DrawnFloor::Item(int id) const {
  std::map<char, Prefab> things = objects;
  // Inserting does not replace, so a test that uses one of these letters in its own objects keeps
  // its meaning.
  things.insert({{'C', Prefab::Chest}, {'B', Prefab::Block}, {'H', Prefab::HealItem}, {'T', Prefab::AttackItem}});

  const Point start = Find('@');
  // The player comes first. In a drawing with @ at (1, 1) and a monster of kind 7 at (3, 1), the
  // entries are 0.0.1.1.0 and 1.7.3.1.0.
  std::vector<std::string> entries = {fmt::format("0.0.{}.{}.0", start.x, start.y)};
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const char letter = rows[y][x];
      if (monsters.contains(letter)) entries.push_back(fmt::format("1.{}.{}.{}.0", monsters.at(letter), x, y));
      if (things.contains(letter))
        entries.push_back(fmt::format("2.{}.{}.{}.0", std::to_underlying(things[letter]), x, y));
    }
  }
  return {id, ToText(Layout()), Join(entries)};
}

// Looks row by row from the top and takes the leftmost match, with x first in the result.
Point DrawnFloor::Find(char letter) const {
  for (std::size_t y = 0; y < rows.size(); ++y) {
    if (rows[y].contains(letter)) return {static_cast<int>(rows[y].find(letter)), static_cast<int>(y)};
  }
  throw std::logic_error(fmt::format("the floor has no '{}'", letter));
}

}  // namespace cd::test
