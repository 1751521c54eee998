// Designed floors: drawn as character maps in the sources, sent to the game as a layout and an arrangement.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "content/catalog/source.h"
#include "data/codes.h"

namespace cd::content {

/// The objects that a floor can start with, by the game's template numbers.
enum class Fixture {
  HealItem = 0,
  AttackItem = 1,
  SealGate = 2,
  ClearGate = 3,
  SpawnMarker = 8,
  Block = 10,
  Chest = 11,
  AnyItem = 12,
  Trap = 16,
  SealMark = 18,
  Flame = 34,
};

inline constexpr int kSolid = 0;
inline constexpr int kCorridor = -1;

struct Square {
  /// A room's number from 1, `kCorridor` or `kSolid`.
  int room = kSolid;
  MasuStatus ground = MasuStatus::Wall;
};

struct Spot {
  int x = 0;
  int y = 0;
  auto operator<=>(const Spot&) const = default;
};

/// The four squares beside `spot`.
std::array<Spot, 4> Neighbours(Spot spot);

struct PlacedMonster {
  Spot spot;
  int kind = 0;
  /// 0 for the level of the quest.
  int level = 0;
};

struct PlacedFixture {
  Spot spot;
  Fixture fixture = Fixture::Block;
};

struct DesignedFloor {
  int id = 0;
  std::string name;
  Place place;
  int width = 0;
  int height = 0;
  int room_count = 0;
  std::vector<Square> squares;
  Spot start;
  /// In the order of the map's legend: on a boss floor the boss comes first.
  std::vector<PlacedMonster> monsters;
  std::vector<PlacedFixture> fixtures;

  /// Everything outside the map is solid.
  Square At(Spot spot) const;
  /// Height, width, room count and "room.ground" for each square, joined by commas.
  std::string LayoutText() const;
  /// "kind.id.x.y.level" for the start, each monster and each fixture, joined by commas.
  std::string ArrangementText() const;
};

/// Every floor of one map file, with no ids yet.
std::vector<DesignedFloor> ReadFloors(const std::filesystem::path& file);

}  // namespace cd::content
