/*
 * Puts the player, monsters and objects on a floor, either at random or from a list of placements.
 * Both routines place the player and wait for the avatar before going on to the rest. The random
 * one draws from a shared FreeSquares pool, where each square taken is removed, so the order of
 * its steps decides who gets first choice when space is short.
 */
#include "dungeon/floors/population.h"

#include <algorithm>

#include "dungeon/floors/spawning.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

/// What the layout holds at the stairs of a generated floor, whatever their room.
constexpr int kStairsCell = 2;

bool Anywhere(const Masu&) { return true; }

// All eight neighbours must exist and belong to no corridor or wall, so a square at the edge of
// the floor or on the rim of a room fails.
bool IsAmidRoom(const Masu& masu) {
  return std::ranges::all_of(masu.neighbours, [](const Masu* next) { return next && !next->corridor(); });
}

/// The room squares that nothing has been put on yet.
class FreeSquares {
 public:
  FreeSquares(FloorController& floor, Random& random) : random_(random) {
    for (Masu& masu : floor.masus) {
      if (!masu.corridor() && masu.masu_status != MasuStatus::BlowAway) free_.push_back(&masu);
    }
  }

  /// One of those that qualify, or null when none does.
  Masu* Draw(const auto& qualifies) {
    std::vector<Masu*> candidates;
    std::ranges::copy_if(free_, std::back_inserter(candidates), [&](const Masu* masu) { return qualifies(*masu); });
    return candidates.empty() ? nullptr : Pick(random_, candidates);
  }

  void Occupy(const Masu* masu) { std::erase(free_, masu); }

  // When nothing qualifies, Occupy is given null, which matches no entry and leaves the pool as it
  // was.
  Masu* Take(const auto& qualifies) {
    Masu* masu = Draw(qualifies);
    Occupy(masu);
    return masu;
  }

 private:
  Random& random_;
  std::vector<Masu*> free_;
};

ChaseState FirstChase(const QuestRules& rules) {
  return rules.Has(GimmickId::Roaming) ? ChaseState::Wandering : ChaseState::Asleep;
}

void PlaceStairs(GameController& game, FreeSquares& free) {
  FloorController& floor = game.floor();
  // The first try wants an inner square in a room other than floor.room_id, which is why the
  // player is placed before the stairs. The next tries drop the other room, then the inner square.
  Masu* stairs = free.Take([&](const Masu& masu) { return masu.room_id != floor.room_id && IsAmidRoom(masu); });
  // A floor may have one room, or no free inner square in the others, and must still have a way on.
  if (!stairs) stairs = free.Take(IsAmidRoom);
  if (!stairs) stairs = free.Take(Anywhere);

  stairs->SetKind(MasuStatus::Stairs);
  // The layout array is kept in step with the square's kind, so that both tell of the stairs.
  floor.maparr[stairs->index] = kStairsCell;
  if (SkillCheck(game, Chara::Volmo, 1)) stairs->MapOnOff(true);
}

/// The traps belong to no room, so they are seen only from close by.
void ArmExplosionFloors(GameController& game) {
  for (Masu& masu : game.floor().masus) {
    if (masu.masu_status != MasuStatus::ExplosionFloor) continue;
    // The room number is taken away just while the trap is created, so that CreateSpObj finds the
    // square in no room, and is put back afterwards.
    const int room_id = std::exchange(masu.room_id, kNoRoom);
    CreateSpObj(game, Prefab::ExplosionTrap, masu);
    masu.room_id = room_id;
  }
}

void PlaceMonsters(GameController& game, FreeSquares& free, int count, bool first_floor) {
  // No room is numbered kNoRoom, so on later floors this spares none. On the first floor the room
  // in floor.room_id stays free of monsters.
  const int spared_room = first_floor ? game.floor().room_id : kNoRoom;
  for (int i = 0; i < count; ++i) {
    Masu* masu = free.Take([&](const Masu& square) { return square.room_id != spared_room; });
    // The condition is the same in each round and the pool only shrinks, so further tries would
    // fail too.
    if (!masu) return;
    EnemyCreate(game, *masu, {.chase = FirstChase(game.rules)}, false);
  }
}

void PlaceObjects(GameController& game, FreeSquares& free, Prefab prefab, int count) {
  for (int i = 0; i < count; ++i) {
    if (Masu* masu = free.Take(Anywhere)) CreateSpObj(game, prefab, *masu);
  }
}

int DrawChestCount(int width, Random& random) {
  if (width <= 25) return random.Int(0, 3);
  return width <= 30 ? random.Int(1, 3) : random.Int(1, 4);
}

// ManyItems outranks NoItems when a quest has both. The draws per room only add up to a total: 1,
// 0, 1 and 1 for four rooms make 3 items, which may all land in one room.
int DrawItemCount(const QuestRules& rules, int room_count, Random& random) {
  const bool many = rules.Has(GimmickId::ManyItems);
  if (!many && rules.Has(GimmickId::NoItems)) return 0;
  int count = 0;
  for (int room = 0; room < room_count; ++room) count += many ? random.Int(1, 3) : random.Int(0, 2);
  return count;
}

Prefab ItemPrefab(const QuestRules& rules) {
  if (rules.Has(GimmickId::AttackItems)) return Prefab::AttackItem;
  return rules.Has(GimmickId::HealItems) ? Prefab::HealItem : Prefab::RandomItem;
}

void PlaceBlocks(GameController& game, FreeSquares& free, int attempts) {
  for (int i = 0; i < attempts; ++i) {
    // Drawn without being taken, because it may yet be refused. A square on the rim uses up the
    // attempt and stays free, so the number of attempts is an upper limit for the blocks.
    Masu* masu = free.Draw(Anywhere);
    if (!masu || !IsAmidRoom(*masu)) continue;
    free.Occupy(masu);
    CreateSpObj(game, Prefab::Block, *masu);
  }
}

}  // namespace

Routine PopulateAtRandom(GameController& game, bool first_floor) {
  FloorController& floor = game.floor();
  Random& random = game.random();
  const int room_count = static_cast<int>(floor.room_route.size());

  // The rim of a room is never a blow-away square, so the player and the stairs always find a place.
  FreeSquares free(floor, random);
  floor.PlacePlayer(*free.Take(Anywhere));
  co_await CreateAvatar(game);
  PlaceStairs(game, free);

  // Comes after the stairs, which may have been put on an explosion floor and changed its kind.
  // Arming first would leave a trap on them.
  ArmExplosionFloors(game);
  PlaceMonsters(game, free, room_count * game.rules.enemy_count, first_floor);
  PlaceObjects(game, free, Prefab::Chest, DrawChestCount(floor.width, random));
  PlaceObjects(game, free, ItemPrefab(game.rules), DrawItemCount(game.rules, room_count, random));
  // One factor is drawn for the whole floor: a 2 with five rooms gives ten attempts.
  if (game.rules.Has(GimmickId::Obstacles)) PlaceBlocks(game, free, random.Int(0, 3) * room_count);
}

Routine PopulateAsArranged(GameController& game, std::span<const Placement> arranges) {
  for (const Placement& entry : arranges) {
    // A cell outside the floor gives null, and its entry is passed over.
    Masu* masu = game.floor().At(entry.cell);
    if (!masu) continue;
    switch (entry.kind) {
      case Placement::Kind::Player:
        game.floor().PlacePlayer(*masu);
        co_await CreateAvatar(game);
        break;
      case Placement::Kind::Enemy:
        EnemyCreate(game, *masu, {.enemy_id = entry.id, .lv = entry.lv, .chase = FirstChase(game.rules)}, false);
        break;
      case Placement::Kind::Object: CreateSpObj(game, Prefab{entry.id}, *masu); break;
    }
  }
}

}  // namespace cd::dungeon
