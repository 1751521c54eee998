/*
 * Plays out attacks that cover several squares. Each attack gathers its squares or actors, then
 * passes them to a Volley, which strikes them one at a time and waits for each blow. The dead are
 * gathered in a list while the blows go on and taken off the floor in Finish, so a killed monster
 * can still be looked at until then. Finish therefore has to be called after the last blow.
 */
#include "dungeon/combat/area_attacks.h"

#include "data/directions.h"
#include "dungeon/combat/damage_hit.h"
#include "dungeon/combat/ranges.h"
#include "dungeon/floors/removal.h"

namespace cd::dungeon {
namespace {

/// One attack under way.
class Volley {
 public:
  // The hit is kept by reference, so it must outlive the volley. The attacks take theirs by value,
  // which keeps it in their own frame across the waits.
  Volley(GameController& game, const Hit& hit) : game_(game), hit_(hit), life_(game) {}

  Routine HitEnemy(Enemy* enemy) {
    // Null stands for a square without a monster. One killed earlier in this volley is still
    // about, so `dead` keeps it from being struck again.
    if (enemy && !enemy->dead && !life_.ended()) co_await DamageHit(game_, *enemy, death_enemy_, hit_);
  }
  Routine HitObject(const Masu& masu) {
    if (SpecialObject* object = ObjectToHit(masu); object && !life_.ended()) co_await DamageHitSp(game_, *object, hit_);
  }
  Routine HitSquares(std::vector<Masu*> squares) {
    // After the player's end the loop still runs, but the blows do nothing.
    for (const Masu* masu : squares) {
      co_await HitEnemy(masu->enemy);
      co_await HitObject(*masu);
    }
  }
  void Finish() {
    for (Enemy* enemy : death_enemy_) RemoveEnemy(game_, *enemy);
  }

 private:
  GameController& game_;
  const Hit& hit_;
  Life life_;
  DeathList death_enemy_;
};

Routine AttackSquares(GameController& game, std::vector<Masu*> squares, Hit hit) {
  Volley volley(game, hit);
  co_await volley.HitSquares(std::move(squares));
  volley.Finish();
}

/// A copy, since hits add to the list and take from it.
template <typename Kind>
std::vector<Kind*> InPlayersRoom(const FloorController& floor, std::vector<Kind*> actors) {
  // In a corridor this empties the list, which leaves just the squares of EdgeOf to be hit.
  std::erase_if(actors,
                [&](const Kind* actor) { return floor.in_route || actor->dead || actor->room_id != floor.room_id; });
  return actors;
}

/// The square of each thing that a room attack would hit.
std::vector<Masu*> RoomTargets(const FloorController& floor) {
  std::vector<Masu*> squares = floor.EdgeOf(*floor.now_masu);
  std::erase_if(squares, [](const Masu* masu) { return !masu->enemy && !ObjectToHit(*masu); });
  for (const Enemy* enemy : InPlayersRoom(floor, floor.enemies)) squares.push_back(enemy->now_masu);
  for (const SpecialObject* object : InPlayersRoom(floor, floor.sp_objs)) {
    // Allies are left out, and so is anything with `max_hp` 0.
    if (object->breakable() && object->type != SpecialObjectType::Ally) squares.push_back(object->now_masu);
  }
  return squares;
}

/// The squares around the player by direction code, whichever way the player faces.
std::vector<Masu*> Neighbours(const FloorController& floor) {
  std::vector<Masu*> squares;
  std::ranges::copy_if(floor.now_masu->neighbours, std::back_inserter(squares), [](const Masu* masu) { return masu; });
  return squares;
}

}  // namespace

Routine LongRangeAttack(GameController& game, int range, bool multi, Hit hit) {
  // Held until the attack is over, its waits included.
  const Hold running = game.HoldAnimating();
  const FloorController& floor = game.floor();
  Volley volley(game, hit);
  Masu* masu = floor.now_masu;
  // A negative `range` never equals `flown`, so such a shot goes on until there is no next square.
  for (int flown = 0; flown != range && (masu = NextInLine(floor, *masu, floor.now_direction, multi)); ++flown) {
    // A negative `now_range` means no waiting. Otherwise the first square is struck once
    // `now_range` is at least 1, the second once it is at least 2, and so on.
    co_await Until([&] { return game.combat.now_range < 0 || game.combat.now_range > flown; });
    if (!masu->blocked()) continue;
    co_await volley.HitSquares({masu});
    // The first blocked square stops a shot that does not pierce, even if nothing on it could be
    // hurt.
    if (!multi) break;
  }
  volley.Finish();
}

Routine LongRangePointAttack(GameController& game, int range, Hit hit) {
  return AttackSquares(game, CheckLongRangePointAttack(game.floor(), range), std::move(hit));
}

Routine RoundAttack(GameController& game, std::vector<DirectionCode> range, Hit hit) {
  return AttackSquares(game, CheckRoundAttack(game.floor(), std::move(range)), std::move(hit));
}

Routine EntireAttack(GameController& game, Hit hit) {
  const FloorController& floor = game.floor();
  Volley volley(game, hit);
  co_await volley.HitSquares(floor.EdgeOf(*floor.now_masu));
  for (Enemy* enemy : InPlayersRoom(floor, floor.enemies)) co_await volley.HitEnemy(enemy);
  for (const SpecialObject* object : InPlayersRoom(floor, floor.sp_objs)) {
    // The list was copied before these blows, so an object may have died since. HitEnemy checks
    // this for itself, but HitObject is given a square.
    if (!object->dead) co_await volley.HitObject(*object->now_masu);
  }
  volley.Finish();
}

Task<bool> EntireRandomAttack(GameController& game, bool target, Hit hit) {
  // Room targets always hold something to hit, while a neighbouring square may be empty and then
  // just shows the effect.
  const std::vector<Masu*> squares = target ? RoomTargets(game.floor()) : Neighbours(game.floor());
  if (squares.empty()) co_return false;

  const Masu& masu = *Pick(game.random(), squares);
  Volley volley(game, hit);
  // A monster goes before an object on the same square, and just one of them is struck.
  if (masu.enemy) {
    co_await volley.HitEnemy(masu.enemy);
  } else if (ObjectToHit(masu)) {
    co_await volley.HitObject(masu);
  } else {
    ShowHit(game, hit.hit_effect, masu);
  }
  volley.Finish();
  co_return true;
}

void EntireAttackEffect(GameController& game, Effect hit_effect) {
  for (const Masu* masu : RoomTargets(game.floor())) ShowHit(game, hit_effect, *masu);
}

}  // namespace cd::dungeon
