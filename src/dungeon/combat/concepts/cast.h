// One use of a concept: its level, and the steps that the effects in the tables are made of.
#pragma once

#include <cstdint>

#include "dungeon/combat/concepts/concept_rule.h"
#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// Heights above a square's origin at which effects are shown.
inline constexpr float kLow = 2.5f;
inline constexpr float kHigh = 5.0f;

/// Once the player has died of it, or left the floor, its further steps do nothing.
class Cast {
 public:
  Cast(GameController& controller, int cid, int level)
      : game(controller),
        floor(controller.floor()),
        id(cid),
        lv(level),
        range_(concept_range(cid)),
        life_(controller) {}

  bool ended() const { return life_.ended(); }
  bool top_level() const;
  /// A level outside 1 to 4 changes nothing, and gives the value's zero.
  template <typename T>
  T By(T lv1, T lv2, T lv3, T lv4) const {
    return AtLevel(ByLevel<T>{lv1, lv2, lv3, lv4}, lv);
  }
  /// The base damage that the card states.
  std::int64_t power() const;
  /// That of the blow that follows the first.
  std::int64_t second_power() const;
  /// Of its line, or to its point.
  int length() const { return AtLevel(range_.length, lv); }

  // Effects on the player's square, the same turned to the facing, and on the square in front.
  void Own(Effect effect, float height = kHigh) const;
  void Turned(Effect effect) const;
  void Front(Effect effect, float height = kHigh) const;

  /// Hits all that is in the concept's range.
  Routine Strike(Hit hit) const;
  /// The same after a pause.
  Routine StrikeAfter(float seconds, Hit hit) const;
  /// The same `count` times, with a pause after each.
  Routine Waves(int count, float pause, Hit hit) const;
  /// The same once a shot has flown down the line from `lift` above the player's square, at `speed` seconds a square.
  Routine Shoot(Effect shot, float lift, float speed, Hit hit) const;

  Routine SlowMotion() const;
  /// Dims the field for as long as the result is kept.
  ScopeExit ShowWarpOverlay() const;

  void Buff(StatusId type, int turn, int count) const;
  /// With the bonus of the player's level; 0 does nothing.
  void Heal(std::int64_t amount) const;

  GameController& game;
  FloorController& floor;
  const int id;
  const int lv;

 private:
  const Range& range_;
  Life life_;
};

/// An after-hit effect that gives a bad status.
inline Odds<AfterHit> Inflicts(BadStatusId status, float chance = 1.0f) { return {AfterHit::Inflict, chance, status}; }

}  // namespace cd::dungeon
