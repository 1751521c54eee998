// What monsters and special objects have in common. An actor's record lasts as long as the scene, so pointers to it
// never dangle; only its body is destroyed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/codes.h"
#include "data/enemy_special.h"
#include "dungeon/floors/masu.h"
#include "dungeon/hold.h"
#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace cd::dungeon {

class HPSlider;
class PlayerImage;

struct Actor {
  Point pos() const { return now_masu->pos; }
  /// Where its effects appear: on its body, or on its square once that is gone.
  Vec3 position() const { return body ? body->position() : now_masu->position(kActorHeight); }
  /// Its body is still in the scene, if only for its death.
  bool exists() const { return body && !body->doomed(); }

  bool Has(EnemySpecial code) const { return std::ranges::find(special, code) != special.end(); }
  bool Has(BadStatusId status) const { return std::ranges::find(bad_status, status) != bad_status.end(); }
  /// True when that much damage would be its end.
  bool HpCheck(std::int64_t damage) const { return damage >= hp; }
  /// Below half its HP.
  bool wounded() const { return hp * 2 < max_hp; }
  void MapOnOff(bool on) { map = on; }

  int id = 0;
  int lv = 1;
  std::int64_t max_hp = 0;
  std::int64_t hp = 0;
  std::int64_t attack = 1;
  int attack_range = 1;
  std::vector<EnemySpecial> special;
  std::vector<BadStatusId> bad_status;
  /// Killed, destroyed or taken away. It then takes no damage, step or turn.
  bool dead = false;

  // Where it is.
  Masu* now_masu = nullptr;  ///< Never null; the last square of a dead actor.
  int room_id = kCorridor;   ///< Follows `now_masu` on arrival.
  bool in_route = false;     ///< In a corridor.
  DirectionCode now_direction = DirectionCode::Down;
  Point previous;           ///< The corridor square that it left last.
  Point target = kNowhere;  ///< The square that it is heading for.

  // Its turn.
  int turn_count = 0;      ///< A monster's turns spent chasing; an object's countdown.
  bool owes_turn = false;  ///< The sequencer waits for its hand-back. Only the sequencer writes this.
  DirectionCode next_move = DirectionCode::None;
  int masu_count = 0;  ///< Squares to the target of the attack under way.
  std::int64_t next_attack = 0;
  Masu* attack_masu = nullptr;
  Hold moved;  ///< Holds `Data::animating` from the start of a forced move to its arrival.

  // How it is shown.
  Handle<Node> body;
  Tween glide;  ///< Of the body, to its square.
  Handle<PlayerImage> pi;
  Handle<HPSlider> hps;  ///< Its node is the whole HP bar.
  std::vector<Handle<Node>> omen_masu;
  Handle<Node> charge_effect;
  bool visible = false;
  bool in_floor = true;  ///< Its HP bar may be shown.
  bool map = false;      ///< Marked on the minimap.
};

}  // namespace cd::dungeon
