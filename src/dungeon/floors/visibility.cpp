/*
 * Decides what is drawn, what lies in shadow and what the map shows. The map functions look from
 * an observer's square, or from the player's when it is null. Squares once put on the map are not
 * taken off here, whereas the marks of monsters and objects are set anew, on or off, at each call.
 */
#include "dungeon/floors/visibility.h"

#include "dungeon/actors/presence.h"
#include "dungeon/floors/torch.h"

namespace cd::dungeon {
namespace {

template <typename Kind>
void MarkActors(const GameController& game, const std::vector<Kind*>& actors, const Masu* observer, StatusId reveals) {
  const Masu& from = observer ? *observer : *game.floor().now_masu;
  const bool all = game.player.Has(reveals) || game.player.Has(StatusId::AllMap);
  const std::vector<Masu*> edge = game.floor().EdgeOf(from);
  for (Actor* actor : actors) {
    // Sharing a room id counts just for rooms; from a corridor, an actor needs to stand on the
    // edge squares or be revealed by a status.
    const bool in_room = !from.corridor() && actor->room_id == from.room_id;
    actor->MapOnOff(all || in_room || std::ranges::find(edge, actor->now_masu) != edge.end());
  }
}

}  // namespace

void AllMeshOn(GameController& game) {
  FloorController& floor = game.floor();
  for (Masu& masu : floor.masus) masu.MeshOnOff(true);
  for (Enemy* enemy : floor.enemies) MeshOnOff(*enemy, true);
  for (SpecialObject* object : floor.sp_objs) MeshOnOff(*object, true);
}

void FloorMesh(GameController& game, const Masu* centre) {
  FloorController& floor = game.floor();
  const Point from = centre ? centre->pos : floor.pos();
  // Stored before the loop, since InDrawnWindow receives nothing but the square's own position.
  floor.drawn_centre = from;
  for (Masu& masu : floor.masus) masu.MeshOnOff(floor.InDrawnWindow(masu.pos));
}

void FloorShadow(GameController& game) {
  FloorController& floor = game.floor();
  if (!floor.darkness) return;
  // In a corridor this clears the shadow everywhere and the work ends. In a room it shades
  // everything first, and the loop below then lifts the shadow from the room and the squares
  // around it.
  for (Masu& masu : floor.masus) masu.ShadowOnOff(!floor.in_route);
  if (floor.in_route) return;

  for (Masu& masu : floor.masus) {
    if (masu.room_id != floor.room_id) continue;
    masu.ShadowOnOff(false);
    for (Masu* neighbour : masu.neighbours) {
      // A square can lack a neighbour on some side.
      if (neighbour) neighbour->ShadowOnOff(false);
    }
  }
}

void RoomLight(GameController& game) {
  // May be called before a floor exists; the light then stays as it was.
  if (game.current_floor && game.floor().darkness) game.scene.lights->SetInCorridor(game.floor().in_route);
}

void FloorMap(GameController& game, const Masu* observer) {
  FloorController& floor = game.floor();
  const Masu& from = observer ? *observer : *floor.now_masu;
  const bool all = game.player.Has(StatusId::FullMap) || game.player.Has(StatusId::AllMap);
  const auto reveal = [](Masu& masu) {
    // Walls stay off the map even when a status reveals the whole floor.
    if (masu.masu_status != MasuStatus::Wall) masu.MapOnOff(true);
  };

  for (Masu* masu : floor.EdgeOf(from)) reveal(*masu);
  for (Masu& masu : floor.masus) {
    if (all || (!from.corridor() && masu.room_id == from.room_id)) reveal(masu);
  }
}

void EnemyMap(GameController& game, const Masu* observer) {
  MarkActors(game, game.floor().enemies, observer, StatusId::EnemySealMap);
}

void SpMap(GameController& game, const Masu* observer) {
  MarkActors(game, game.floor().sp_objs, observer, StatusId::ItemMap);
}

}  // namespace cd::dungeon
