// Which model each square gets, and what the models are called.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dungeon/floors/floor_layout.h"

namespace cd::dungeon {

/// A square's model. The numbers up to 38 are the walls, by the sides on which they face open ground.
enum class Tile {
  Block = 0,
  Floor = 43,
  Corridor = 44,
  Stairs = 45,
  Goal = 46,
  IceFloor = 47,
  PoisonSwamp = 48,
  BlowAway = 49,
  ExplosionFloor = 50,
  LavaFloor = 51,
  Spikes = 52,
  NoAttackPanel = 53,
  NoConceptPanel = 54,
  PowerPanel = 55,
  GuardPanel = 56,
  RecoveryPanel = 57,
  QuestionPanel = 58,
};
inline constexpr int kTileCount = 59;

/// The tile sets, by `map_type`.
inline constexpr std::array<std::string_view, 8> block_type_name = {"Cellar", "Forest", "Ice",     "Volcano",
                                                                    "Desert", "Toy",    "Library", "Void"};
/// A floor's tile-set value above this names a boss's music instead.
inline constexpr int kLastTileSetValue = 100;

/// The tile set of floor `num`. A boss's floor keeps that of the nearest ordinary floor before it.
int MapTypeOf(std::span<const int> info_bgm, int num);

/// The tile of an open square; none for a kind that an open square cannot have.
std::optional<Tile> FloorTile(MasuStatus kind, bool last_floor);
Tile WallTile(const FloorLayout& layout, Point cell);

/// The tile's asset in the bundle "prefabs".
std::string TilePath(Tile tile, int map_type);

}  // namespace cd::dungeon
