/*
 * What a monster knows is kept in `chase`, `target` and its lists of noticed objects, and changes
 * here when someone is noticed or a room is entered. Finding the player leads to a chase, finding
 * an object only to wandering, and both go through one helper that wakes sleepers. A wanderer in a
 * room is sent towards an exit.
 */
#include "dungeon/actors/awareness.h"

#include "data/lists.h"

namespace cd::dungeon {
namespace {

bool InRoom(const Enemy& enemy, int room_id) { return !enemy.in_route && enemy.room_id == room_id; }

/// A sleeper needs a turn to come round.
void Rouse(Enemy& enemy, ChaseState state) {
  // Reads the old state, so it must come before `chase` is set. A wanderer loses no turn, and one
  // already chasing keeps its flag as it was.
  if (enemy.chase != ChaseState::Chasing) enemy.sickness = enemy.chase == ChaseState::Asleep;
  enemy.target = kNowhere;
  enemy.chase = state;
}

void Remember(std::vector<SpecialObject*>& noticed, SpecialObject& object) {
  if (std::ranges::find(noticed, &object) == noticed.end()) noticed.push_back(&object);
}

}  // namespace

void Discover(GameController& game, Enemy& enemy) {
  if (!game.player.Has(StatusId::Stealth)) Rouse(enemy, ChaseState::Chasing);
}

void RoomDiscover(GameController& game, Enemy& enemy) {
  if (InRoom(enemy, game.floor().room_id)) Discover(game, enemy);
}

void DiscoverSp(Enemy& enemy, SpecialObject& object) {
  if (enemy.chase != ChaseState::Chasing) Rouse(enemy, ChaseState::Wandering);
  if (object.type == SpecialObjectType::Ally) Remember(enemy.opposition_objs, object);
  if (object.type == SpecialObjectType::Decoy) Remember(enemy.provocation_objs, object);
}

void RoomDiscoverSp(Enemy& enemy, int room_id, SpecialObject& object) {
  if (InRoom(enemy, room_id)) DiscoverSp(enemy, object);
}

void RoomDiscoverFirst(GameController& game, Enemy& enemy) {
  if (InRoom(enemy, game.floor().room_id)) {
    Discover(game, enemy);
    enemy.sickness = false;
  }
  if (enemy.chase == ChaseState::Wandering && !enemy.in_route) RouteSelect(game.random(), game.floor(), enemy);
}

void RoomEntry(GameController& game, Enemy& enemy) {
  if (InRoom(enemy, game.floor().room_id)) {
    Discover(game, enemy);
  } else if (enemy.chase == ChaseState::Chasing) {
    enemy.chase = ChaseState::Wandering;
    RouteSelect(game.random(), game.floor(), enemy);
  }
}

void TargetRoute(GameController& game, Enemy& enemy) {
  if (enemy.chase == ChaseState::Chasing && InRoom(enemy, game.floor().room_id)) enemy.target = game.floor().pos();
}

void RouteSelect(Random& random, const FloorController& floor, Enemy& enemy) {
  if (enemy.in_route) {
    enemy.target = kNowhere;
    return;
  }
  const std::span<Masu* const> exits = floor.ExitsOf(enemy.room_id);
  if (exits.size() == 1) {
    enemy.target = exits.front()->pos;
    return;
  }
  // With two exits or more, the last fitting one in shuffled order wins. If `previous` is A and
  // the old target B, exits A, B and C give C; with only A and B none fits, and it goes back to A.
  Point choice = enemy.previous;
  for (const Masu* exit : random_sort_list(random, std::vector(exits.begin(), exits.end()))) {
    if (exit->pos != enemy.target && exit->pos != enemy.previous) choice = exit->pos;
  }
  enemy.target = choice;
}

}  // namespace cd::dungeon
