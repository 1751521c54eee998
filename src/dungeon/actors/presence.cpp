/*
 * Two flags decide what is drawn: `visible` rules the model, and the HP bar needs `visible` and
 * `in_floor` together, so a change to either redraws the bar.
 */
#include "dungeon/actors/presence.h"

#include "dungeon/actors/reach.h"
#include "dungeon/play/hp_slider.h"

namespace cd::dungeon {
namespace {

void RedrawHpBar(Actor& actor) {
  if (!actor.hps) return;
  actor.hps->node().SetActive(actor.visible && actor.in_floor);
  actor.hps->SetHp(actor.hp);
}

}  // namespace

void MeshOnOff(Actor& actor, bool shown) {
  // The new value is stored before the redraw reads it; an unchanged one ends the call here.
  if (std::exchange(actor.visible, shown) == shown) return;
  if (actor.body) actor.body->SetActive(shown);
  RedrawHpBar(actor);
}

void InFloor(Actor& actor, bool shown) {
  actor.in_floor = shown;
  RedrawHpBar(actor);
}

void PositionCheck(GameController& game, Actor& actor, const Masu* viewpoint) {
  const FloorController& floor = game.floor();
  MeshOnOff(actor, viewpoint ? CanBeSeen(floor, actor, viewpoint->pos, viewpoint->room_id)
                             : CanBeSeen(floor, actor, floor.pos(), floor.room_id));
}

void DeleteOmen(Actor& actor) {
  // Both members are emptied as they are read, so a second call finds no old handles.
  for (const Handle<Node>& marker : std::exchange(actor.omen_masu, {})) Destroy(marker);
  Destroy(std::exchange(actor.charge_effect, nullptr));
}

void StopCommand(Actor& actor) {
  actor.glide.Kill();
  actor.moved.Release();
}

}  // namespace cd::dungeon
