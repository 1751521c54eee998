// What an actor can see, step onto and strike. These rules need no scene.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "dungeon/floors/floor_controller.h"
#include "engine/core/random.h"

namespace cd::dungeon {

/// As the length of a line: up to the wall.
inline constexpr int kEndless = -1;

bool CanBeSeen(const FloorController& floor, const Actor& actor, Point viewpoint, int viewpoint_room);

/// True when a monster's step onto `masu` is refused for being diagonal into, out of or inside a corridor.
bool RouteCheck(const Enemy& enemy, const Masu& masu, DirectionCode direction);
/// The same for an object, which tells a corridor ahead by the square's kind.
bool RouteCheck(const SpecialObject& object, const Masu& masu, DirectionCode direction);

/// The square exists, is not blocked and does not hold the player.
bool IsVacant(const FloorController& floor, const Masu* masu);
/// The monster may go onto `masu` by a step in that direction.
bool CanStep(const FloorController& floor, const Enemy& enemy, const Masu* masu, DirectionCode direction);

/// The first that is allowed of `direction` and, in a random order, the two beside it.
/// `None` when all three are, or the way leads off the floor.
DirectionCode StepAround(Random& random, const Masu& from, DirectionCode direction,
                         const std::function<bool(const Masu&, DirectionCode)>& allowed);

/// A free straight or diagonal line to a target.
struct Aim {
  DirectionCode direction = DirectionCode::None;
  int distance = 0;
  Masu* masu = nullptr;
};

/// A `special` attack is never aimed at a monster.
std::optional<Aim> FindAim(const FloorController& floor, const Enemy& enemy, Point offset, int range, bool special);
std::optional<Aim> FindAim(const SpecialObject& ally, Point offset);

/// The damage of a normal hit over that distance.
std::int64_t AimedDamage(Random& random, const Actor& actor, int distance);
/// The monster's buffs and the floor's flames applied to a damage.
std::int64_t Strengthened(const FloorController& floor, const Enemy& enemy, std::int64_t damage);
/// The base damage of a special attack, which does not fall with the distance.
std::int64_t SpecialDamage(Random& random, const FloorController& floor, const Enemy& enemy);

// The squares of the attack shapes, from the monster's square and facing.
std::vector<Masu*> CheckRoundAttack(const Enemy& enemy, std::vector<DirectionCode> pattern);
std::vector<Masu*> CheckLongRangeAttack(const Enemy& enemy, int range);
std::vector<Masu*> CheckEntireAttack(FloorController& floor, const Enemy& enemy);
std::vector<Masu*> Neighbours(const Masu& masu);

}  // namespace cd::dungeon
