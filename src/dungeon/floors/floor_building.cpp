/*
 * Builds the quest's floors one after another in a coroutine, then opens the one the player is on.
 * CreateLoad chooses between FirstCreate, which reads a text layout and populates it, and
 * FirstReCreate, which puts a saved floor back. Both go through AddFloor, which makes the new
 * floor current so that the steps taking just the game work on it, and both end by parking it with
 * SetFloorInfo. OpenCurrentFloor runs once the whole of `fcon` stands.
 */
#include "dungeon/floors/floor_building.h"

#include <algorithm>

#include "dungeon/combat/player_status.h"
#include "dungeon/floors/floor_switch.h"
#include "dungeon/floors/floor_view.h"
#include "dungeon/floors/gimmick_tiles.h"
#include "dungeon/floors/population.h"
#include "dungeon/floors/saved_floors.h"
#include "dungeon/floors/spawning.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/vitals.h"
#include "engine/core/text.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

/// Makes a floor with only its squares the current one.
FloorController& AddFloor(GameController& game, const FloorLayout& layout, int num) {
  // The floor goes to the end of `fcon`, while SetFloorInfo looks it up by `num`, so floors have
  // to be added in ascending order from 0.
  FloorController& floor = *game.fcon.emplace_back(std::make_unique<FloorController>(layout));
  game.current_floor = &floor;
  floor.map_type = MapTypeOf(game.rules.info_bgm, num);
  floor.holder = game.scene.floors->AddChild("Floor");
  floor.holder->AddChild("Masu").Add<FloorView>(game.services.assets, floor, layout, num + 1 == game.floor_count());
  floor.Character = floor.holder->AddChild("Character");
  floor.omens = floor.holder->AddChild("Omens");
  return floor;
}

void RestoreSquares(FloorController& floor, const SavedFloor& saved) {
  for (Masu& masu : floor.masus) {
    const MasuField& record = saved.masus[masu.index];
    if (floor.maparr[masu.index] == kSolidCell) continue;
    masu.SetKind(record.masu_status);
    masu.room_id = record.room_id;
    masu.MapOnOff(record.map);
  }
  // FirstReCreate's layout leaves `room_count` at 0, so the constructor gathered no exits. They
  // come from the saved lists of square indices, the first list being room 1.
  floor.room_route.clear();
  for (const std::string& text : saved.floor.room_route) {
    std::vector<Masu*>& exits = floor.room_route.emplace_back();
    const std::vector<int> indices = ParseIntList(text).value();
    for (const int index : indices) exits.push_back(&floor.masus[index]);
  }
}

void RestorePlayer(FloorController& floor, const FloorField& record) {
  floor.now_masu = floor.At({record.now_x, record.now_y});
  floor.now_direction = record.now_direction;
  floor.room_id = record.room_id;
  floor.in_route = record.in_route;
  floor.reach_room = record.reach_room;
  floor.reach_masu = record.reach_masu;
  floor.first_pos = {static_cast<int>(record.first_pos.x), static_cast<int>(record.first_pos.y)};
  floor.turn_count = record.turn_count;
  floor.enemy_turn = record.enemy_turn;
}

void RestoreActors(GameController& game, const SavedFloor& saved) {
  // Monsters name objects and objects name monsters, so the second links wait until both stand.
  std::vector<std::pair<SpecialObject*, const SpecialField*>> objects;
  for (const SpecialField& record : saved.specials) {
    if (SpecialObject* object = CreateSpObj(game, record)) objects.emplace_back(object, &record);
  }
  for (const EnemyField& record : saved.enemies) EnemyCreate(game, record);

  const std::vector<Enemy*>& enemies = game.floor().enemies;
  for (const auto& [object, record] : objects) {
    // An id that no monster on the floor carries is dropped, so the list gets no null links.
    for (const int id : record->enemies) {
      const auto found = std::ranges::find(enemies, id, &Enemy::id);
      if (found != enemies.end()) object->enemies.push_back(*found);
    }
  }
}

Routine FirstReCreate(GameController& game, int num, SavedFloor saved) {
  const FloorLayout layout{.height = saved.floor.height, .width = saved.floor.width, .maparr = saved.floor.maparr};
  FloorController& floor = AddFloor(game, layout, num);
  // Squares come first because AddEnemy and AddObject copy the `room_id` of the square they are
  // given, and the player second because `now_masu` has to be set before any actor is made.
  RestoreSquares(floor, saved);
  RestorePlayer(floor, saved.floor);
  co_await CreateAvatar(game);
  RestoreActors(game, saved);
  SetFloorInfo(game, num);
}

void OpenCurrentFloor(GameController& game) {
  // This has to come first: until then `current_floor` is still the floor that was built last.
  GetFloorInfo(game, game.progress.now_floor);
  SetHp(game, 0);
  PlayerBadStatusEffectAll(game);
  game.floor().pi->SetDirection(game.floor().now_direction);
  if (!game.on_last_floor()) return;

  const bool boss_floor = game.rules.Has(GimmickId::BossFloor);
  if (boss_floor || game.rules.Has(GimmickId::SpecialFloor)) game.rules.enemy_pop_turn = 0;
  // The victory is not saved, and without it a floor whose boss has fallen could never be won.
  if (boss_floor && game.progress.recreate && std::ranges::none_of(game.floor().enemies, &Enemy::Boss)) {
    game.progress.victory_boss = true;
  }
}

}  // namespace

Routine FirstCreate(GameController& game, int num) {
  const FloorPlan& plan = game.plan.floors.at(num);
  // `value()` throws when ParseLayout rejects the text, so a bad layout ends the build before a
  // floor is added.
  const FloorLayout layout = ParseLayout(game.data.playdungeon.at(num), plan.designed()).value();
  FloorController& floor = AddFloor(game, layout, num);
  if (plan.designed()) {
    co_await PopulateAsArranged(game, plan.arranges);
  } else {
    // A designed floor brings its kinds in the text. Here the open squares are still plain floor
    // and get theirs before the floor is populated.
    for (Masu& masu : floor.masus) {
      if (!masu.solid()) masu.SetKind(DrawGimmickTile(layout, masu.pos, game.rules, game.random()));
    }
    co_await PopulateAtRandom(game, num == 0);
  }
  SetFloorInfo(game, num);
}

Routine CreateLoad(GameController& game) {
  co_await game.services.assets.Load(kPrefabBundle);
  const std::vector<SavedFloor> saved = game.resumed ? SplitByFloor(*game.resumed) : std::vector<SavedFloor>();

  // A whole floor takes a small part of one slice, so the budget is asked only between floors.
  game.data.SetCheckFrame();
  for (int num = 0; num < game.floor_count(); ++num) {
    if (game.data.CheckFrame() || game.data.FrameFull()) co_await NextFrame();
    co_await (game.resumed ? FirstReCreate(game, num, saved[num]) : FirstCreate(game, num));
  }
  // The loop reads `resumed` in each pass to choose the builder, so it is cleared after the last
  // floor.
  game.resumed.reset();
  OpenCurrentFloor(game);
  game.data.nowload = false;
}

}  // namespace cd::dungeon
