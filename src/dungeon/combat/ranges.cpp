/*
 * Turns the player's square and facing into a list of target squares by stepping from neighbour to
 * neighbour. Lines come out ordered from near to far, with NextInLine deciding at each step
 * whether the line goes on. An empty list means that nothing is in reach.
 */
#include "dungeon/combat/ranges.h"

#include "data/directions.h"
#include "dungeon/play/footing.h"

namespace cd::dungeon {

Masu* NextInLine(const FloorController& floor, const Masu& from, DirectionCode direction, bool multi) {
  Masu* next = from.GetMasu(direction);
  if (!next || next->masu_status == MasuStatus::Wall || next->gated()) return nullptr;
  return !multi && RouteCheck(floor, *next, direction) ? nullptr : next;
}

std::vector<Masu*> CheckLongRangeAttack(const FloorController& floor, int range, bool multi, DirectionCode direction) {
  std::vector<Masu*> line;
  // The square is added before the test, so whatever blocks the line is itself hit: with range 3
  // and a blocker on the second square, two squares come back. A range of 0 is never equal to the
  // size and sets no limit.
  for (Masu* masu = floor.now_masu; (masu = NextInLine(floor, *masu, direction, multi));) {
    line.push_back(masu);
    if ((!multi && masu->blocked()) || std::ssize(line) == range) break;
  }
  return line;
}

std::vector<Masu*> CheckLongRangePointAttack(const FloorController& floor, int range) {
  Masu* masu = floor.now_masu;
  // Stepping off the map leaves null, which ends the loop and gives an empty list.
  for (int i = 0; masu && i < range; ++i) masu = masu->GetMasu(floor.now_direction);
  return masu ? std::vector{masu} : std::vector<Masu*>();
}

std::vector<Masu*> CheckRoundAttack(const FloorController& floor, std::vector<DirectionCode> range) {
  // Turns the pattern to the player's facing; `range` is a by-value copy, so the caller's pattern
  // stays as it was.
  direction_correct(range, floor.now_direction);
  std::vector<Masu*> squares;
  for (const DirectionCode direction : range) {
    if (Masu* masu = floor.now_masu->GetMasu(direction)) squares.push_back(masu);
  }
  return squares;
}

std::vector<Masu*> CheckEntireAttack(FloorController& floor) {
  std::vector<Masu*> squares = floor.EdgeOf(*floor.now_masu);
  for (Masu& masu : floor.masus) {
    if (!floor.in_route && masu.room_id == floor.room_id) squares.push_back(&masu);
  }
  return squares;
}

SpecialObject* ObjectToHit(const Masu& masu) {
  return masu.obj_contain_type(SpecialObjectType::Ally) ? nullptr : masu.obj_contain_hp();
}

}  // namespace cd::dungeon
