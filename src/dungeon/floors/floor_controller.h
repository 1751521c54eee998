// One floor of the quest: its squares, its actors, and where the player is on it. It needs no scene.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "dungeon/actors/enemy.h"
#include "dungeon/actors/special_object.h"
#include "dungeon/floors/floor_layout.h"
#include "dungeon/floors/masu.h"

namespace cd::dungeon {

/// Squares this far from the player are drawn: a window of 13 × 13.
constexpr int kDrawnRadius = 6;

class FloorController {
 public:
  /// Makes the squares, their links and the rooms' exits. Open cells without a kind become plain floor.
  explicit FloorController(const FloorLayout& layout);
  FloorController(const FloorController&) = delete;
  FloorController& operator=(const FloorController&) = delete;

  /// The square, or null outside the floor.
  Masu* At(Point cell) { return Contains(cell) ? &masus[cell.x + cell.y * width] : nullptr; }
  const Masu* At(Point cell) const { return Contains(cell) ? &masus[cell.x + cell.y * width] : nullptr; }
  bool Contains(Point cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }

  /// The corridor squares next to a room, in index order; none for a number that is no room.
  std::span<Masu* const> ExitsOf(int room) const;
  /// How far sight and room attacks reach from a square: its room's exits, or in a corridor its neighbours.
  std::vector<Masu*> EdgeOf(const Masu& masu) const;

  /// The player's square. During a move it is already the destination.
  Point pos() const { return now_masu->pos; }
  bool ExistPlayer(const Masu& masu) const { return &masu == now_masu; }
  /// The square in front of the player, or null.
  Masu* front() const { return now_masu->GetMasu(now_direction); }
  bool reached(const Masu& masu) const;
  /// Whether the last drawing around `drawn_centre` took in that cell, which may lie in the border.
  bool InDrawnWindow(Point cell) const { return drawn_centre && Distance(cell, *drawn_centre) <= kDrawnRadius; }
  void AddReachMasu(const Masu& masu);
  /// Puts the player there as at the start of the floor.
  void PlacePlayer(Masu& masu);

  /// A new record on that square and in `enemies` or `sp_objs`, with neither values nor a body yet.
  Enemy& AddEnemy(Masu& masu);
  SpecialObject& AddObject(Masu& masu);

  // The grid. `masus` is never resized.
  int width;
  int height;
  std::vector<int> maparr;  ///< The layout's cells. The stairs of a generated floor hold 2, whatever their room.
  std::vector<Masu> masus;
  std::vector<std::vector<Masu*>> room_route;  ///< Each room's exits; see ExitsOf.
  int map_type = 0;                            ///< The tile set.
  bool darkness = true;
  int sight = 1;
  /// Where the squares were last drawn around. Only that moves the border's blocks, which have no squares.
  std::optional<Point> drawn_centre;
  /// The squares whose tiles have to be drawn anew since the last call, by index.
  std::vector<int> TakeRedraws();

  // In order of creation. Hits and removals change these lists, so walk a copy.
  std::vector<Enemy*> enemies;
  std::vector<SpecialObject*> sp_objs;

  // The player. `now_masu` is set before any actor is made.
  Masu* now_masu = nullptr;
  DirectionCode now_direction = DirectionCode::Down;
  int room_id = kCorridor;
  bool in_route = false;  ///< In a corridor.
  std::vector<int> reach_room;
  std::vector<int> reach_masu;
  Point first_pos;  ///< The start square, or where the player stood when a room last sealed itself.

  int turn_count = 0;
  int enemy_turn = 0;  ///< The acting monster's place in the attack phase; the reports counted in the move phase.

  // The scene. The holder lies at the world's origin and is hidden while the floor is parked.
  Handle<Node> holder;
  Handle<Node> Character;  ///< Holds the bodies of the player and the actors.
  Handle<Node> omens;      ///< Holds the warning markers.
  Handle<Node> key;        ///< The player's body.
  Handle<PlayerImage> pi;

 private:
  std::vector<int> redraws_;
  std::deque<Enemy> enemy_records_;
  std::deque<SpecialObject> object_records_;
};

}  // namespace cd::dungeon
