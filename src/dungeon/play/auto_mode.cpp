/*
 * Plays the player's turns, one decision for each call of AutoModeMove. It tries remedies,
 * monsters, loot, stairs and exploration in that order; a helper that returns true has acted, and
 * only a false lets the next one try. Exploring depends on two values kept in autoplay: the target
 * exit that RouteSelect chooses, and the corridor heading that FightNearest saves and Explore uses
 * up. If no way to the target is found, auto mode switches itself off and gives the input back.
 */
#include "dungeon/play/auto_mode.h"

#include "data/lists.h"
#include "dungeon/combat/items.h"
#include "dungeon/play/battle_view.h"
#include "dungeon/play/footing.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/player_step.h"
#include "dungeon/play/tap_input.h"

namespace cd::dungeon {
namespace {

constexpr float kFastTimeScale = 5.0f;
constexpr int kThrowRange = 3;

/// Each is used at that share of the maximum HP.
constexpr std::pair<ItemId, float> kRemedies[] = {
    {ItemId::Heal15, 0.7f}, {ItemId::Heal30, 0.5f}, {ItemId::HealFull, 0.3f}};
// In order of preference: the first of these that the bag holds is thrown.
constexpr std::array kMissiles = {ItemId::Throw, ItemId::SleepThrow, ItemId::PoisonThrow};

struct Sighting {
  std::vector<Enemy*> monsters;
  std::vector<const Masu*> loot;
  const Masu* stairs = nullptr;
};

// In a corridor it looks at the eight neighbours and, for monsters only, one square beyond each.
// In a room it takes the room's own squares and monsters on the exits. Chests are loot regardless,
// but items only while the bag has room, or it would head for what it cannot pick up.
Sighting LookAround(const GameController& game) {
  const FloorController& floor = game.floor();
  const bool room_in_bag = std::ssize(game.player.belongings) < kMaxBelongings;
  Sighting seen;
  const auto see_monster = [&seen](const Masu* masu) {
    if (masu && masu->enemy) seen.monsters.push_back(masu->enemy);
  };
  const auto see = [&](const Masu& masu) {
    see_monster(&masu);
    const bool loot = masu.obj_contain_type(SpecialObjectType::Chest) ||
                      (room_in_bag && masu.obj_contain_type(SpecialObjectType::Item));
    if (loot) seen.loot.push_back(&masu);
  };

  if (floor.in_route) {
    for (const DirectionCode direction : kDirections) {
      const Masu* beside = floor.now_masu->GetMasu(direction);
      if (!beside) continue;
      see(*beside);
      see_monster(beside->GetMasu(direction));
    }
    return seen;
  }
  for (const Masu* exit : floor.ExitsOf(floor.room_id)) {
    if (exit->enemy) see(*exit);
  }
  for (const Masu& masu : floor.masus) {
    if (masu.room_id != floor.room_id) continue;
    see(masu);
    if (masu.masu_status == MasuStatus::Stairs) seen.stairs = &masu;
  }
  return seen;
}

bool Use(GameController& game, ItemId item) {
  const std::vector<ItemId>& bag = game.player.belongings;
  const auto carried = std::ranges::find(bag, item);
  if (carried == bag.end()) return false;
  game.turn.input_ok = true;
  UseItem(game, static_cast<int>(carried - bag.begin()));
  return true;
}

/// Whether a thrown item would reach the monster, which is not next to the player.
bool AttackReach(const FloorController& floor, const Enemy& enemy) {
  const int distance = Distance(floor.pos(), enemy.pos());
  const DirectionCode direction = DirectionOf(enemy.pos() - floor.pos());
  // The monster must lie exactly on a straight or diagonal line. An offset of (3, 2) has distance
  // 3 and direction DownRight, but three such steps give (3, 3), so it fails.
  if (distance < 2 || distance > kThrowRange || floor.pos() + StepOf(direction) * distance != enemy.pos()) return false;
  if (floor.in_route || enemy.in_route) return false;
  // Ends only because the test above proved that this line meets the monster's square.
  for (const Masu* masu = floor.now_masu->GetMasu(direction); masu != enemy.now_masu; masu = masu->GetMasu(direction)) {
    if (masu->blocked() || RouteCheck(floor, *masu, direction)) return false;
  }
  return true;
}

bool Fight(GameController& game, const Enemy& enemy) {
  const FloorController& floor = game.floor();
  const auto missile = std::ranges::find_first_of(kMissiles, game.player.belongings);
  if (missile != kMissiles.end() && AttackReach(floor, enemy)) {
    FacePlayer(game, DirectionOf(enemy.pos() - floor.pos()));
    return Use(game, *missile);
  }
  // It lets a chaser come, so as to strike first.
  if (enemy.chase == ChaseState::Chasing && enemy.attack_range == 1 && Distance(floor.pos(), enemy.pos()) == 2) {
    SwingInPlace(game);
    return true;
  }
  return SearchMoveMasu(game, *enemy.now_masu);
}

bool FightNearest(GameController& game, std::vector<Enemy*> monsters) {
  const FloorController& floor = game.floor();
  // Taken before Fight, which may turn the player.
  const DirectionCode heading = floor.in_route ? floor.now_direction : DirectionCode::None;
  std::ranges::sort(monsters, {},
                    [&](const Enemy* enemy) { return std::pair(Distance(floor.pos(), enemy->pos()), enemy->id); });
  // Fight acts inside the test: the search stops at the first monster it can do something about,
  // nearest first and then by id.
  if (std::ranges::none_of(monsters, [&game](const Enemy* enemy) { return Fight(game, *enemy); })) return false;
  // An earlier heading is kept, so a fight of several turns still remembers the way from before it
  // began.
  if (game.autoplay.auto_route_direction == DirectionCode::None) game.autoplay.auto_route_direction = heading;
  return true;
}

bool FetchNearest(GameController& game, std::vector<const Masu*> loot) {
  const Point from = game.floor().pos();
  // Nearest is counted in steps over the grid, ignoring walls, so a square with no way to it is
  // dropped and the next one tried.
  while (!loot.empty()) {
    const auto nearest =
        std::ranges::min_element(loot, {}, [from](const Masu* masu) { return Distance(from, masu->pos); });
    if (SearchMoveMasu(game, **nearest)) return true;
    loot.erase(nearest);
  }
  return false;
}

void Explore(GameController& game) {
  const DirectionCode heading = std::exchange(game.autoplay.auto_route_direction, DirectionCode::None);
  if (game.floor().in_route) {
    if (heading != DirectionCode::None) {
      game.floor().now_direction = heading;
      game.move.previous = kNowhere;
    }
    MoveCommand(game, DirectionCode::Wander);
  } else if (!WalkTo(game, game.autoplay.target)) {
    AutoModeCancel(game);
    game.floor().pi->PlayAnim("wait");
    game.turn.input_ok = true;
  }
}

}  // namespace

void AutoMode(GameController& game) {
  if (game.autoplay.automode) return AutoModeCancel(game);
  if (game.in_tutorial_quest() || !game.turn.input_ok) return;
  game.autoplay.automode = true;
  // True below a fifth of the maximum: with 100, 19 HP gives 95 < 100, while 20 HP does not.
  game.autoplay.pinch_check = game.player.player_hp * 5 < game.player.player_hp_max;
  game.display->ShowAutoMode(true);
  ResetDirectionMode(game);
  // Must come before the first decision, which may already walk to the target.
  RouteSelect(game);
  AutoModeMove(game);
}

void AutoModeMove(GameController& game) {
  const PlayerState& player = game.player;
  // Weakest first: at 25 of 100 HP all three shares are met, yet Heal15 is used if carried, and
  // HealFull only when both others are missing.
  for (const auto& [item, share] : kRemedies) {
    if (static_cast<float>(player.player_hp) <= share * static_cast<float>(player.player_hp_max) && Use(game, item))
      return;
  }
  Sighting seen = LookAround(game);
  if (FightNearest(game, std::move(seen.monsters)) || FetchNearest(game, std::move(seen.loot))) return;
  if (!seen.stairs || !SearchMoveMasu(game, *seen.stairs)) Explore(game);
}

void RouteSelect(GameController& game) {
  const FloorController& floor = game.floor();
  const std::span<Masu* const> exits = floor.ExitsOf(floor.room_id);
  // A reference to the stored target, so the loop below still compares with the old one; write it
  // only afterwards.
  Point& target = game.autoplay.target;
  if (exits.size() <= 1) {
    target = exits.empty() ? kNowhere : exits.front()->pos;
    return;
  }
  std::optional<Point> unvisited;
  std::optional<Point> other;
  // The last match in shuffled order wins, which keeps the choice random. An exit not yet reached
  // is preferred, then one that is neither the old target nor the previous square, and failing
  // both, the previous square.
  for (const Masu* exit : random_sort_list(game.random(), std::vector(exits.begin(), exits.end()))) {
    if (!floor.reached(*exit)) unvisited = exit->pos;
    if (exit->pos != target && exit->pos != game.move.previous) other = exit->pos;
  }
  target = unvisited.value_or(other.value_or(game.move.previous));
}

void SpeedUp(GameController& game) {
  float& scale = game.engine().time().scale;
  // A scale other than 1 goes back to 1, whatever set it.
  scale = scale == 1.0f ? kFastTimeScale : 1.0f;
}

}  // namespace cd::dungeon
