/*
 * Chooses the model for each square and turns it into an asset path. Open squares go by their kind
 * through one table, which TilePath also searches by tile to get the name. Walls go by which of
 * their eight neighbours are open or belong to a room, matched against an ordered list of rules.
 * MapTypeOf supplies the tile set that goes into the path.
 */
#include "dungeon/floors/tiles.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace cd::dungeon {
namespace {

struct OpenTile {
  MasuStatus kind;
  Tile tile;
  std::string_view name;
};

// Stairs must stay ahead of Goal, because a search by kind takes the first match. Each Tile from
// Floor upwards needs a row here, as TilePath uses the found row without a check.
constexpr auto block_prefabs = std::to_array<OpenTile>({
    {MasuStatus::PlainFloor, Tile::Floor, "Floor"},
    {MasuStatus::CorridorFloor, Tile::Corridor, "Corridor"},
    {MasuStatus::Stairs, Tile::Stairs, "Stairs"},
    {MasuStatus::Stairs, Tile::Goal, "Goal"},
    {MasuStatus::IceFloor, Tile::IceFloor, "IceFloor"},
    {MasuStatus::PoisonSwamp, Tile::PoisonSwamp, "PoisonSwamp"},
    {MasuStatus::BlowAway, Tile::BlowAway, "BlowAway"},
    {MasuStatus::ExplosionFloor, Tile::ExplosionFloor, "ExplosionFloor"},
    {MasuStatus::LavaFloor, Tile::LavaFloor, "LavaFloor"},
    {MasuStatus::Spikes, Tile::Spikes, "Spikes"},
    {MasuStatus::NoAttackPanel, Tile::NoAttackPanel, "NoAttackPanel"},
    {MasuStatus::NoConceptPanel, Tile::NoConceptPanel, "NoConceptPanel"},
    {MasuStatus::PowerPanel, Tile::PowerPanel, "PowerPanel"},
    {MasuStatus::GuardPanel, Tile::GuardPanel, "GuardPanel"},
    {MasuStatus::RecoveryPanel, Tile::RecoveryPanel, "RecoveryPanel"},
    {MasuStatus::QuestionPanel, Tile::QuestionPanel, "QuestionPanel"},
});

// One bit for each neighbour, in the order of the direction codes.
enum Side : unsigned { N = 1, W = 2, E = 4, S = 8, NW = 16, SW = 32, NE = 64, SE = 128 };

// `sides` must match exactly, while `open` and `room` ask for at least the corners they name.
// Rules with a corner therefore stand before the bare rule for the same sides, which would
// otherwise hide them.
struct WallRule {
  unsigned sides;  ///< Exactly these of N, W, E and S are open.
  unsigned open;   ///< These corners are open.
  unsigned room;   ///< These corners are room cells.
  int model;
};

// The first rule that holds decides; with none it is the plain block.
// clang-format off
constexpr auto kWallRules = std::to_array<WallRule>({
    {0, NW | NE, 0, 1},     {0, NW | SW, 0, 2},     {0, NE | SE, 0, 3},    {0, SW | SE, 0, 4},
    {0, NW, 0, 9},          {0, SW, 0, 10},         {0, NE, 0, 11},        {0, SE, 0, 12},
    {S, NW, 0, 37},         {S, NE, 0, 38},         {S, 0, 0, 4},
    {E, NW, 0, 35},         {E, SW, 0, 36},         {E, 0, 0, 3},
    {W, NE, 0, 33},         {W, SE, 0, 34},         {W, 0, 0, 2},
    {N, SW, 0, 31},         {N, SE, 0, 32},         {N, 0, 0, 1},
    {W | E, 0, 0, 30},      {N | S, 0, 0, 29},
    {E | S, 0, SE, 20},     {E | S, 0, 0, 8},
    {W | S, 0, SW, 18},     {W | S, 0, 0, 6},
    {N | E, 0, NE, 19},     {N | E, 0, 0, 7},
    {N | W, 0, NW, 17},     {N | W, 0, 0, 5},
    {W | E | S, 0, SW, 27}, {W | E | S, 0, SE, 28}, {W | E | S, 0, 0, 16},
    {N | E | S, 0, NE, 25}, {N | E | S, 0, SE, 26}, {N | E | S, 0, 0, 15},
    {N | W | S, 0, NW, 23}, {N | W | S, 0, SW, 24}, {N | W | S, 0, 0, 14},
    {N | W | E, 0, NW, 21}, {N | W | E, 0, NE, 22}, {N | W | E, 0, 0, 13},
});
// clang-format on

}  // namespace

int MapTypeOf(std::span<const int> info_bgm, int num) {
  // Values count tile sets from 1. For {3, 101, 102} and floor 2, both 102 and 101 are above 100
  // and skipped, and 3 gives set 2. If no ordinary floor is found, set 0 is used.
  for (; num >= 0; --num) {
    if (info_bgm[num] <= kLastTileSetValue) return info_bgm[num] - 1;
  }
  return 0;
}

std::optional<Tile> FloorTile(MasuStatus kind, bool last_floor) {
  // The same kind has two models, and the last floor shows the goal.
  if (kind == MasuStatus::Stairs && last_floor) return Tile::Goal;
  const auto found = std::ranges::find(block_prefabs, kind, &OpenTile::kind);
  return found == block_prefabs.end() ? std::nullopt : std::optional(found->tile);
}

Tile WallTile(const FloorLayout& layout, Point cell) {
  unsigned open = 0;
  unsigned room = 0;
  for (DirectionCode direction : kDirections) {
    const int value = layout.At(cell + StepOf(direction));
    const unsigned bit = 1U << std::to_underlying(direction);
    if (value != kSolidCell) open |= bit;
    // An open neighbour with a value below 1 counts as open but not as room.
    if (value >= 1) room |= bit;
  }
  const auto rule = std::ranges::find_if(kWallRules, [&](const WallRule& r) {
    // With E, S and SE open, `open` is 4 + 8 + 128 = 140 and its side part is 12, E and S. If SE
    // is a room cell the model is 20, otherwise the next rule gives 8.
    return (open & (N | W | E | S)) == r.sides && (open & r.open) == r.open && (room & r.room) == r.room;
  });
  // Wall numbers have no names in Tile, so the model number is cast directly.
  return rule == kWallRules.end() ? Tile::Block : static_cast<Tile>(rule->model);
}

std::string TilePath(Tile tile, int map_type) {
  // `at` throws for a tile set out of range, even when the tile's path does not use the set.
  const std::string_view set = block_type_name.at(map_type);
  if (tile == Tile::Block) return fmt::format("Prefabs/{}/Block", set);
  if (tile < Tile::Floor) return fmt::format("Prefabs/{}/Wall{}", set, std::to_underlying(tile));

  const std::string_view name = std::ranges::find(block_prefabs, tile, &OpenTile::tile)->name;
  // Tiles up to Goal exist once per set, the later ones are shared: Stairs in set 2 is
  // "Prefabs/Ice/Stairs", Spikes is "Prefabs/Spikes" in each set.
  return tile <= Tile::Goal ? fmt::format("Prefabs/{}/{}", set, name) : fmt::format("Prefabs/{}", name);
}

}  // namespace cd::dungeon
