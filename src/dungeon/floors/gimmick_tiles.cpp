/*
 * Decides what one open cell of a generated floor is made of. DrawGimmickTile starts from plain
 * floor and walks a table from top to bottom; a row takes effect when the quest has its rule, Fits
 * accepts the cell's surroundings and a one-in-n draw succeeds. A later success replaces an
 * earlier one, so the order of the rows is also their ranking.
 */
#include "dungeon/floors/gimmick_tiles.h"

#include "dungeon/dice.h"

namespace cd::dungeon {
namespace {

enum class Where { Anywhere, Room, Corridor, AmidRoomCells, Interior };

struct GimmickTile {
  GimmickId gimmick;
  Where where;
  int one_in;
  MasuStatus kind;
};

// A cell that succeeds for both IceFloor and Spikes ends up as Spikes, because that row is lower.
// Moving a row changes which kind prevails.
constexpr auto kGimmickTiles = std::to_array<GimmickTile>({
    {GimmickId::PoisonSwamp, Where::Anywhere, 7, MasuStatus::PoisonSwamp},
    {GimmickId::PoisonSwampMany, Where::Anywhere, 3, MasuStatus::PoisonSwamp},
    {GimmickId::IceFloor, Where::Interior, 5, MasuStatus::IceFloor},
    {GimmickId::LavaFloor, Where::Anywhere, 7, MasuStatus::LavaFloor},
    {GimmickId::LavaFloorMany, Where::Anywhere, 3, MasuStatus::LavaFloor},
    {GimmickId::BlowAway, Where::Interior, 50, MasuStatus::BlowAway},
    {GimmickId::ExplosionFloor, Where::Room, 15, MasuStatus::ExplosionFloor},
    {GimmickId::ExplosionFloorMany, Where::Room, 5, MasuStatus::ExplosionFloor},
    {GimmickId::CorridorExplosion, Where::Corridor, 10, MasuStatus::ExplosionFloor},
    {GimmickId::Spikes, Where::Anywhere, 10, MasuStatus::Spikes},
    {GimmickId::NoAttackPanels, Where::Anywhere, 10, MasuStatus::NoAttackPanel},
    {GimmickId::NoConceptPanels, Where::Anywhere, 10, MasuStatus::NoConceptPanel},
    {GimmickId::SpecialPanels, Where::Anywhere, 10, MasuStatus::PowerPanel},
    {GimmickId::QuestionPanels, Where::AmidRoomCells, 20, MasuStatus::QuestionPanel},
});

constexpr std::array kSpecialPanels = {MasuStatus::PowerPanel, MasuStatus::GuardPanel, MasuStatus::RecoveryPanel};

bool Fits(Where where, const FloorLayout& layout, Point cell) {
  const auto is_room = [&](DirectionCode direction) { return layout.At(cell + StepOf(direction)) >= 1; };
  const bool room = layout.At(cell) >= 1;
  switch (where) {
    case Where::Anywhere: return true;
    case Where::Room: return room;
    case Where::Corridor: return !room;
    // Only the neighbours are tested here, not the cell itself; Interior asks for both.
    case Where::AmidRoomCells: return std::ranges::all_of(kStraightDirections, is_room);
    case Where::Interior: return room && std::ranges::all_of(kStraightDirections, is_room);
  }
  return false;
}

}  // namespace

MasuStatus DrawGimmickTile(const FloorLayout& layout, Point cell, const QuestRules& rules, Random& random) {
  MasuStatus kind = MasuStatus::PlainFloor;
  for (const GimmickTile& row : kGimmickTiles) {
    // The draw comes last, so a row whose rule is absent or whose place does not fit uses up no
    // random number.
    if (!rules.Has(row.gimmick) || !Fits(row.where, layout, cell) || !OneIn(random, row.one_in)) continue;
    kind = row.gimmick == GimmickId::SpecialPanels ? Pick(random, kSpecialPanels) : row.kind;
  }
  return kind;
}

}  // namespace cd::dungeon
