/*
 * Answers questions about the grid: what can be seen, where a step may go, which squares an attack
 * covers and how hard it hits. Both FindAim functions share the line walk in FreeLine and then add
 * refusals of their own. The RouteCheck overloads hold the rule against diagonals at corridors,
 * for single steps and for lines alike. Damage is built in layers, with weakening first, then
 * buffs and flames for a special attack, and the random spread last.
 */
#include "dungeon/actors/reach.h"

#include "data/directions.h"
#include "dungeon/dice.h"

namespace cd::dungeon {
namespace {

constexpr int kSightRange = 5;
constexpr float kLethargyFactor = 0.7f;
constexpr float kAngryFactor = 1.25f;
constexpr float kFedFactor = 1.1f;
constexpr float kFactorPerFlame = 0.25f;
constexpr int kStrengtheningFlame = 1;

/// The line from the actor to `offset`, if there is one within `range` with nothing in the way.
template <typename Walker>
std::optional<Aim> FreeLine(const Walker& actor, Point offset, int range) {
  Aim aim{.direction = DirectionOf(offset), .distance = Distance({}, offset), .masu = actor.now_masu};
  // The last test refuses an offset that is on no straight or diagonal line: (3, 3) is three
  // diagonal steps, but no single direction repeated gives (3, 1).
  if (aim.distance == 0 || aim.distance > range || StepOf(aim.direction) * aim.distance != offset) return std::nullopt;
  if (actor.in_route && aim.distance != 1) return std::nullopt;

  for (int step = 1; step <= aim.distance; ++step) {
    aim.masu = aim.masu->GetMasu(aim.direction);
    if (!aim.masu) return std::nullopt;
    const bool on_the_way = step < aim.distance;
    // The first square and those short of the target are tested for a corridor diagonal, the end
    // of a longer line is not: at distance 3 that means squares 1 and 2. The target may be
    // blocked, as only the squares before it must be free.
    if ((on_the_way || step == 1) && RouteCheck(actor, *aim.masu, aim.direction)) return std::nullopt;
    if (on_the_way && aim.masu->blocked()) return std::nullopt;
  }
  return aim;
}

std::int64_t Weakened(const Actor& actor, std::int64_t damage) {
  return actor.Has(BadStatusId::Lethargy) ? Times(damage, kLethargyFactor) : damage;
}

std::vector<Masu*> NeighboursIn(const Masu& masu, std::span<const DirectionCode> directions) {
  std::vector<Masu*> squares;
  for (const DirectionCode direction : directions) {
    if (Masu* neighbour = masu.GetMasu(direction)) squares.push_back(neighbour);
  }
  return squares;
}

}  // namespace

bool CanBeSeen(const FloorController& floor, const Actor& actor, Point viewpoint, int viewpoint_room) {
  const int distance = Distance(viewpoint, actor.pos());
  if (distance > kSightRange) return false;
  // Darkness leaves the neighbouring squares in view. Beyond them, a viewer in a corridor sees
  // nothing, and one in a room sees that room and its exits, still within the sight range.
  if (!floor.darkness || distance <= 1) return true;
  if (viewpoint_room == kCorridor) return false;
  const std::span<Masu* const> exits = floor.ExitsOf(viewpoint_room);
  return actor.room_id == viewpoint_room || std::ranges::find(exits, actor.now_masu) != exits.end();
}

bool RouteCheck(const Enemy& enemy, const Masu& masu, DirectionCode direction) {
  return IsDiagonal(direction) && (enemy.in_route || masu.corridor());
}

bool RouteCheck(const SpecialObject& object, const Masu& masu, DirectionCode direction) {
  return IsDiagonal(direction) && (object.in_route || masu.masu_status == MasuStatus::CorridorFloor);
}

bool IsVacant(const FloorController& floor, const Masu* masu) {
  return masu && !masu->blocked() && !floor.ExistPlayer(*masu);
}

bool CanStep(const FloorController& floor, const Enemy& enemy, const Masu* masu, DirectionCode direction) {
  return IsVacant(floor, masu) && !RouteCheck(enemy, *masu, direction);
}

DirectionCode StepAround(Random& random, const Masu& from, DirectionCode direction,
                         const std::function<bool(const Masu&, DirectionCode)>& allowed) {
  const auto [left, right] = enemy_direction(direction);
  std::array tries = {direction, left, right};
  for (std::size_t i = 0; i < tries.size(); ++i) {
    // The sides are shuffled only once the direct way has been refused, so an allowed first try
    // draws no random number.
    if (i == 1 && !OneIn(random, 2)) std::swap(tries[1], tries[2]);
    const Masu* next = from.GetMasu(tries[i]);
    if (!next) break;
    if (allowed(*next, tries[i])) return tries[i];
  }
  return DirectionCode::None;
}

std::optional<Aim> FindAim(const FloorController& floor, const Enemy& enemy, Point offset, int range, bool special) {
  const std::optional<Aim> aim = FreeLine(enemy, offset, range);
  // With the player in a corridor only an adjacent target counts, whatever the monster's range.
  if (!aim || (floor.in_route && aim->distance != 1) || (special && aim->masu->enemy)) return std::nullopt;
  return aim;
}

std::optional<Aim> FindAim(const SpecialObject& ally, Point offset) {
  const std::optional<Aim> aim = FreeLine(ally, offset, ally.attack_range);
  // FreeLine does not test the end of a longer line for a corridor, so a diagonal at a monster
  // standing in one is refused here.
  if (aim && IsDiagonal(aim->direction) && aim->masu->enemy && aim->masu->enemy->in_route) return std::nullopt;
  return aim;
}

std::int64_t AimedDamage(Random& random, const Actor& actor, int distance) {
  // The division drops the remainder: an attack of 10 at distance 3 gives 3. The distance must be
  // at least 1, which holds for each Aim that FreeLine returns.
  const std::int64_t damage = actor.Has(EnemySpecial::FullDamage) ? actor.attack : actor.attack / distance;
  return Times(Weakened(actor, damage), Spread(random));
}

// Buffs multiply one after another, and a buff listed twice counts twice. Flames add up first and
// multiply once: two of them give 1.0 + 0.25 * 2 = 1.5.
std::int64_t Strengthened(const FloorController& floor, const Enemy& enemy, std::int64_t damage) {
  for (const EnemyBuff buff : enemy.buf_status) {
    if (buff == EnemyBuff::Angry) damage = Times(damage, kAngryFactor);
    if (buff == EnemyBuff::Fed) damage = Times(damage, kFedFactor);
  }
  const auto flames = std::ranges::count_if(floor.sp_objs, [](const SpecialObject* object) {
    return object->type == SpecialObjectType::Flame && object->sp_id == kStrengtheningFlame;
  });
  return Times(damage, 1.0f + kFactorPerFlame * static_cast<float>(flames));
}

std::int64_t SpecialDamage(Random& random, const FloorController& floor, const Enemy& enemy) {
  return Times(Strengthened(floor, enemy, Weakened(enemy, enemy.attack)), Spread(random));
}

std::vector<Masu*> Neighbours(const Masu& masu) { return NeighboursIn(masu, kDirections); }

std::vector<Masu*> CheckRoundAttack(const Enemy& enemy, std::vector<DirectionCode> pattern) {
  direction_correct(pattern, enemy.now_direction);
  return NeighboursIn(*enemy.now_masu, pattern);
}

std::vector<Masu*> CheckLongRangeAttack(const Enemy& enemy, int range) {
  const DirectionCode facing = enemy.now_direction;
  std::vector<Masu*> line;
  // A size never equals `kEndless`, which is -1, so such a line runs until a wall, a refused
  // diagonal or the floor's edge. A range of 0 ends before the first square. Monsters do not stop
  // the line.
  for (Masu* masu = enemy.now_masu->GetMasu(facing); masu && std::ssize(line) != range; masu = masu->GetMasu(facing)) {
    if (masu->masu_status == MasuStatus::Wall || RouteCheck(enemy, *masu, facing)) break;
    line.push_back(masu);
  }
  return line;
}

// The result points into the floor's own squares, which is why the floor is not const here. In a
// corridor, where there is no room to cover, the neighbouring squares stand in.
std::vector<Masu*> CheckEntireAttack(FloorController& floor, const Enemy& enemy) {
  if (enemy.in_route) return Neighbours(*enemy.now_masu);
  const std::span<Masu* const> exits = floor.ExitsOf(enemy.room_id);
  std::vector<Masu*> squares(exits.begin(), exits.end());
  for (Masu& masu : floor.masus) {
    if (masu.room_id == enemy.room_id) squares.push_back(&masu);
  }
  return squares;
}

}  // namespace cd::dungeon
