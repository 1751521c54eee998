/*
 * Turns a layout into linked squares and keeps the player's and the actors' places on them. The
 * constructor gives `masus` its full size before taking addresses, because neighbours, exits and
 * actors hold plain pointers into it. Redraw notes gather in a list here, which TakeRedraws hands
 * over and empties.
 */
#include "dungeon/floors/floor_controller.h"

#include <algorithm>
#include <utility>

namespace cd::dungeon {
namespace {

// Rock is a wall whatever kind a designed layout names for it.
MasuStatus KindOfCell(const FloorLayout& layout, int index) {
  if (layout.maparr[index] == kSolidCell) return MasuStatus::Wall;
  return layout.m_status.empty() ? MasuStatus::PlainFloor : layout.m_status[index];
}

void StandOn(Actor& actor, Masu& masu) {
  actor.now_masu = &masu;
  actor.room_id = masu.room_id;
  actor.in_route = masu.room_id < 1;
}

}  // namespace

FloorController::FloorController(const FloorLayout& layout)
    : width(layout.width),
      height(layout.height),
      maparr(layout.maparr),
      masus(layout.maparr.size()),
      room_route(layout.room_count) {
  for (int index = 0; Masu & masu : masus) {
    masu.index = index++;
    masu.redraws = &redraws_;
    masu.pos = {masu.index % width, masu.index / width};
    masu.masu_status = KindOfCell(layout, masu.index);
    masu.room_id = maparr[masu.index] >= 1 ? maparr[masu.index] : kCorridor;
    for (std::size_t i = 0; i < kDirections.size(); ++i) masu.neighbours[i] = At(masu.pos + StepOf(kDirections[i]));

    if (maparr[masu.index] != kCorridor) continue;
    for (DirectionCode direction : kStraightDirections) {
      const int room = layout.At(masu.pos + StepOf(direction));
      if (room < 1 || room > layout.room_count) continue;
      std::vector<Masu*>& exits = room_route[room - 1];
      // A corridor square can touch one room on two sides. Squares are visited in index order, so
      // its earlier entry could only be the last one, and a look at `back()` is enough to avoid a
      // duplicate.
      if (exits.empty() || exits.back() != &masu) exits.push_back(&masu);
    }
  }
}

std::vector<int> FloorController::TakeRedraws() {
  for (const int index : redraws_) masus[index].redraw_noted = false;
  return std::exchange(redraws_, {});
}

std::span<Masu* const> FloorController::ExitsOf(int room) const {
  // Room 1 is entry 0. A corridor's -1 fails the first test and yields an empty span.
  if (room < 1 || room > std::ssize(room_route)) return {};
  return room_route[room - 1];
}

std::vector<Masu*> FloorController::EdgeOf(const Masu& masu) const {
  const std::span<Masu* const> edge = masu.corridor() ? masu.neighbours : ExitsOf(masu.room_id);
  std::vector<Masu*> squares(edge.begin(), edge.end());
  // The neighbours of a corridor square at the grid's edge include null.
  std::erase(squares, nullptr);
  return squares;
}

bool FloorController::reached(const Masu& masu) const {
  return std::ranges::find(reach_masu, masu.index) != reach_masu.end();
}

void FloorController::AddReachMasu(const Masu& masu) {
  if (!reached(masu)) reach_masu.push_back(masu.index);
}

void FloorController::PlacePlayer(Masu& masu) {
  now_masu = &masu;
  first_pos = masu.pos;
  room_id = masu.room_id;
  in_route = masu.corridor();
  if (!in_route) reach_room.push_back(room_id);
  AddReachMasu(masu);
}

Enemy& FloorController::AddEnemy(Masu& masu) {
  // A deque leaves its elements in place when it grows at the end, so the pointers in `enemies`
  // stay good. Taking one off that list does not free the record.
  Enemy& enemy = enemy_records_.emplace_back();
  StandOn(enemy, masu);
  masu.SetEnemy(enemy);
  enemies.push_back(&enemy);
  return enemy;
}

SpecialObject& FloorController::AddObject(Masu& masu) {
  SpecialObject& object = object_records_.emplace_back();
  StandOn(object, masu);
  masu.SetObj(object);
  sp_objs.push_back(&object);
  return object;
}

}  // namespace cd::dungeon
