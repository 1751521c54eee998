/*
 * Cuts a snapshot's flat lists into one share per floor and judges whether a quest can be resumed
 * from them. Squares are shared out by each floor's width times height, monsters and objects by an
 * end record that closes each floor's group. CanResume tests the floor count, the player and the
 * floor sizes before it splits, and then checks each share for positions, rooms and codes out of
 * range.
 */
#include "dungeon/floors/saved_floors.h"

#include <algorithm>

#include "data/rule_tables.h"
#include "dungeon/actors/enemy.h"
#include "dungeon/floors/masu.h"
#include "dungeon/floors/tiles.h"
#include "dungeon/quest_state.h"
#include "engine/core/text.h"

namespace cd::dungeon {
namespace {

// Returns the records before the next end record and moves the caller's span past that record.
// From a, b, end, c, end it returns a, b and leaves c, end; a floor without any has just the end
// record and gives an empty group. The end record must be present, since the cut at `length + 1`
// relies on it.
template <typename Record>
std::span<const Record> TakeGroup(std::span<const Record>& records) {
  const auto length =
      static_cast<std::size_t>(std::ranges::find(records, kEndOfFloorId, &Record::id) - records.begin());
  const std::span<const Record> group = records.first(length);
  records = records.subspan(length + 1);
  return group;
}

// Both ends are included, and an empty list passes. For enums the underlying numbers are compared.
template <typename T>
bool AllWithin(const std::vector<T>& values, T low, T high) {
  return std::ranges::all_of(values, [&](T value) { return value >= low && value <= high; });
}

bool IsSound(const PlayerField& player) {
  // A player without health is refused. `concepts_mp` must have exactly one entry per party slot,
  // while the belongings and chests merely have an upper limit.
  return player.party_chara >= 1 && player.party_chara <= kCharaCount && player.player_hp > 0 &&
         player.player_hp <= player.player_hp_max && player.soul >= 0 &&
         std::ssize(player.concepts_mp) == rules::kPartySlots && std::ssize(player.belongings) <= kMaxBelongings &&
         std::ssize(player.treasure) <= rules::kMostChests &&
         AllWithin(player.belongings, ItemId::Heal15, ItemId::PoisonThrow) &&
         AllWithin(player.status, StatusId::Regen, StatusId::Crit10) &&
         AllWithin(player.bad_status, BadStatusId::Poison, BadStatusId::Faint);
}

/// For the player's place in a floor's record as for an actor's.
bool StandsOn(const FloorField& floor, const auto& record) {
  // Room ids count from 1, so a floor with three routes accepts ids up to 3.
  return record.now_x >= 0 && record.now_x < floor.width && record.now_y >= 0 && record.now_y < floor.height &&
         IsDirection(record.now_direction) && record.room_id >= kNoRoom &&
         record.room_id <= std::ssize(floor.room_route);
}

bool HasSoundSquares(const SavedFloor& saved) {
  const FloorField& floor = saved.floor;
  // The loop below uses one index for both lists, so their lengths must agree.
  if (floor.maparr.size() != saved.masus.size()) return false;
  for (std::size_t i = 0; i < saved.masus.size(); ++i) {
    const MasuField& masu = saved.masus[i];
    // The record of a solid cell is not examined further.
    if (floor.maparr[i] == kSolidCell) continue;
    if (!FloorTile(masu.masu_status, false)) return false;
    if (masu.room_id != kCorridor && (masu.room_id < 1 || masu.room_id > std::ssize(floor.room_route))) return false;
  }
  // Each route is a text of square indexes. On a floor 10 wide and 8 high they run from 0 to 79,
  // and text that does not parse fails the floor.
  return std::ranges::all_of(floor.room_route, [&](const std::string& text) {
    const std::optional<std::vector<int>> exits = ParseIntList(text);
    return exits && AllWithin(*exits, 0, floor.width * floor.height - 1);
  });
}

bool HasSoundActors(const SavedFloor& saved) {
  const FloorField& floor = saved.floor;
  const auto is_sound = [&](const auto& actor) {
    return StandsOn(floor, actor) && actor.lv >= 0 &&
           AllWithin(actor.bad_status, BadStatusId::Poison, BadStatusId::Faint);
  };
  // Two monsters may not share a square. Objects are not held to this.
  std::vector<Point> taken;
  for (const EnemyField& enemy : saved.enemies) {
    const Point cell{enemy.now_x, enemy.now_y};
    if (!is_sound(enemy) || std::ranges::find(taken, cell) != taken.end()) return false;
    if (enemy.chase < ChaseState::Asleep || enemy.chase > ChaseState::Chasing) return false;
    // A monster in the middle of charging must have a special attack to release.
    if (enemy.charge_turn > 0 && EnemySpecial{enemy.next_special_attack} == EnemySpecial::None) return false;
    if (!AllWithin(enemy.target_masu, 0, floor.width * floor.height - 1)) return false;
    taken.push_back(cell);
  }
  return std::ranges::all_of(saved.specials, is_sound);
}

bool IsSoundFloor(const SavedFloor& saved) {
  const FloorField& floor = saved.floor;
  // A NaN fails both comparisons and is refused too.
  const auto inside = [](float value, int length) { return value >= 0.0f && value < static_cast<float>(length); };
  // The order matters: StandsOn bounds the player's cell and HasSoundSquares ties the length of
  // `maparr` to the squares, and after both `maparr` can be indexed.
  return StandsOn(floor, floor) && inside(floor.first_pos.x, floor.width) && inside(floor.first_pos.y, floor.height) &&
         HasSoundSquares(saved) && floor.maparr[floor.now_x + floor.now_y * floor.width] != kSolidCell &&
         HasSoundActors(saved);
}

}  // namespace

// The result borrows from the snapshot, which must outlive it.
std::vector<SavedFloor> SplitByFloor(const QuestSnapshot& snapshot) {
  std::span<const MasuField> masus = snapshot.masus;
  std::span<const EnemyField> enemies = snapshot.enemies;
  std::span<const SpecialField> specials = snapshot.specials;

  std::vector<SavedFloor> floors;
  for (const FloorField& floor : snapshot.floors) {
    // Widened before multiplying, so the product is not formed in int.
    const auto squares = static_cast<std::size_t>(floor.width) * floor.height;
    floors.push_back({floor, masus.first(squares), TakeGroup(enemies), TakeGroup(specials)});
    masus = masus.subspan(squares);
  }
  return floors;
}

bool CanResume(const QuestSnapshot& snapshot, int floor_count) {
  // SplitByFloor multiplies the sizes and cuts by them, so they are checked first.
  return std::ssize(snapshot.floors) == floor_count && IsSound(snapshot.player) &&
         std::ranges::all_of(snapshot.floors, [](const FloorField& f) { return IsFloorSize(f.width, f.height); }) &&
         std::ranges::all_of(SplitByFloor(snapshot), IsSoundFloor);
}

}  // namespace cd::dungeon
