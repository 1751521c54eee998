// One square of a floor. It is plain state that stays where it is for the whole quest; FloorView draws it.
#pragma once

#include <array>
#include <vector>

#include "data/codes.h"
#include "dungeon/grid.h"

namespace cd::dungeon {

struct Enemy;
struct SpecialObject;
enum class SpecialObjectType;

/// The room number of corridors and of walls. Rooms count from 1.
inline constexpr int kCorridor = -1;
/// The room number of what belongs to no room and no corridor.
inline constexpr int kNoRoom = -2;

struct Masu {
  Vec3 position(float height = 0.0f) const { return WorldPosition(pos, height); }
  bool corridor() const { return room_id == kCorridor; }
  /// Its kind stops every walker.
  bool solid() const { return masu_status == MasuStatus::Wall || masu_status == MasuStatus::CollapsedFloor; }

  /// The neighbour, or null at the edge of the floor. What is no direction counts as up.
  Masu* GetMasu(DirectionCode direction) const {
    return neighbours[IsDirection(direction) ? static_cast<std::size_t>(direction) : 0];
  }

  void SetEnemy(Enemy& arriving) { enemy = &arriving; }
  void LeaveEnemy() { enemy = nullptr; }
  void SetObj(SpecialObject& object) { obj.push_back(&object); }
  void LeaveObj(const SpecialObject& object) { std::erase(obj, &object); }

  /// The first object of that type, or null.
  SpecialObject* obj_contain_type(SpecialObjectType type) const;
  /// The first object that has hit points, or null.
  SpecialObject* obj_contain_hp() const;
  /// An object on it forbids entry.
  bool noentry() const;
  /// A seal gate or a clear gate stands on it.
  bool gated() const;
  /// No walker can step here: it is solid, or a monster or an object is in the way. The player is not considered.
  bool blocked() const { return solid() || enemy || noentry(); }

  void ShadowOnOff(bool on) {
    NoteRedraw(shadow != on);
    shadow = on;
  }
  void MeshOnOff(bool on) {
    NoteRedraw(mesh != on);
    mesh = on;
  }
  /// The kind is changed only through this, so that the square's tile is made anew.
  void SetKind(MasuStatus kind) {
    NoteRedraw(masu_status != kind);
    masu_status = kind;
  }
  /// Also switches the model. Walls are never on the minimap.
  void MapOnOff(bool on) {
    map = on && masu_status != MasuStatus::Wall;
    MeshOnOff(on);
  }
  bool GetMapOnOff() const { return map; }

  Point pos;
  int index = 0;  ///< x + y * width.
  MasuStatus masu_status = MasuStatus::Wall;
  int room_id = kNoRoom;
  Enemy* enemy = nullptr;
  std::vector<SpecialObject*> obj;    ///< In order of arrival.
  std::array<Masu*, 8> neighbours{};  ///< By direction code; null beyond the edge.

  bool mesh = false;    ///< Its tile is drawn.
  bool shadow = false;  ///< It lies in darkness.
  bool map = false;     ///< It is revealed on the minimap.

  /// Where the square notes its index when its tile has to be drawn anew, once until its floor takes the list.
  std::vector<int>* redraws = nullptr;
  bool redraw_noted = false;

 private:
  void NoteRedraw(bool changed) {
    if (!changed || !redraws || redraw_noted) return;
    redraw_noted = true;
    redraws->push_back(index);
  }
};

}  // namespace cd::dungeon
