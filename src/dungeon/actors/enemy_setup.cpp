/*
 * Fills in a monster either as a new one from an EnemySpawn or as it was from an EnemyField. Both
 * ways take level-based values from the enemy table in SetStats and then build the visible side in
 * Embody. SetStats fills the HP to the maximum, so a clone's cut or the recorded HP must come
 * after it. Embody needs the level and the facing, and so comes later still.
 */
#include "dungeon/actors/enemy_setup.h"

#include "data/data.h"
#include "dungeon/actors/awareness.h"
#include "dungeon/actors/body.h"
#include "dungeon/actors/enemy_health.h"
#include "dungeon/actors/presence.h"
#include "dungeon/actors/special_attacks.h"
#include "dungeon/play/hp_slider.h"
#include "dungeon/play/player_image.h"
#include "engine/core/text.h"

namespace cd::dungeon {
namespace {

// From kFirstDeepFloor on, half of the new monsters are one level higher.
int DrawLevel(GameController& game) {
  return game.rules.dangeon_lv + (game.progress.now_floor >= kFirstDeepFloor && OneIn(game.random(), 2) ? 1 : 0);
}

void SetStats(Enemy& enemy, const MasterRow& row) {
  // Level 1 has the bare base value. A base of 20 with a growth of 2.5 gives 27 at level 4: 20 +
  // 7.5, with the fraction cut off only after the sum.
  const auto at_level = [&](std::size_t base, std::size_t growth) {
    const float grown = ParseFloat(row[growth]).value() * static_cast<float>(enemy.lv - 1);
    return static_cast<std::int64_t>(ParseFloat(row[base]).value() + grown);
  };
  enemy.hp = enemy.max_hp = at_level(EnemyColumn::Hp, EnemyColumn::HpPerLevel);
  enemy.attack = at_level(EnemyColumn::Atk, EnemyColumn::AtkPerLevel);
  enemy.attack_range = ParseInt(row[EnemyColumn::Reach]).value();
  enemy.special = enemy_specials(enemy.enemy_id);
}

void Embody(GameController& game, Enemy& enemy) {
  const MasterRow& row = game.data.enemy_row(enemy.enemy_id);
  enemy.body->SetActive(false);
  enemy.pi->SetModelEnemy(row[EnemyColumn::FirstBundle], row[EnemyColumn::ModelBundle]);
  // The bar has to exist before ShowAsBoss can change it.
  AttachHpBar(game, enemy, enemy.lv);
  if (enemy.Boss()) enemy.hps->ShowAsBoss();
  PositionCheck(game, enemy);
  Face(enemy, enemy.now_direction);
}

// Keeps the order of `ids` and drops an id that no object on the floor has.
std::vector<SpecialObject*> ObjectsWithIds(const FloorController& floor, const std::vector<int>& ids) {
  std::vector<SpecialObject*> objects;
  for (const int id : ids) {
    const auto found = std::ranges::find(floor.sp_objs, id, &SpecialObject::id);
    if (found != floor.sp_objs.end()) objects.push_back(*found);
  }
  return objects;
}

}  // namespace

void FirstSet(GameController& game, Enemy& enemy, const EnemySpawn& spawn) {
  enemy.id = game.progress.all_enemy_count++;
  enemy.enemy_id = spawn.enemy_id;
  // A level of 0 in the spawn asks for a drawn one.
  enemy.lv = spawn.lv != 0 ? spawn.lv : DrawLevel(game);
  SetStats(enemy, game.data.enemy_row(enemy.enemy_id));
  // The maximum stays whole, so a clone with a maximum of 100 starts at 49 of 100.
  if (spawn.clone) enemy.hp = enemy.max_hp / 2 - 1;
  enemy.chase = spawn.chase;
  Embody(game, enemy);
  RoomDiscoverFirst(game, enemy);
}

void FirstSet(GameController& game, Enemy& enemy, const EnemyField& record) {
  FloorController& floor = game.floor();
  enemy.id = record.id;
  enemy.enemy_id = record.enemy_id;
  enemy.lv = record.lv;
  SetStats(enemy, game.data.enemy_row(enemy.enemy_id));
  // Going through BadStatus creates the marks anew. It needs `special` for the immunity test, and
  // it runs before `charge_turn` is restored because a charging monster refuses Faint.
  for (const BadStatusId status : record.bad_status) BadStatus(game, enemy, status);
  for (const int buff : record.buf_status) BufStatus(game, enemy, static_cast<EnemyBuff>(buff));

  enemy.hp = record.hp;
  enemy.now_direction = record.now_direction;
  enemy.previous = {record.previous_x, record.previous_y};
  enemy.turn_count = record.turn_count;
  enemy.boss_turn = record.boss_turn;
  enemy.next_special_attack = static_cast<EnemySpecial>(record.next_special_attack);
  enemy.charge_turn = record.charge_turn;
  // The record holds indices into the floor's squares; at() throws on one that is out of range.
  for (const int index : record.target_masu) enemy.target_masu.push_back(&floor.masus.at(index));

  // What it knew is in the record, so it does not look round afresh as a new monster does.
  enemy.chase = record.chase;
  enemy.sickness = record.sickness;
  enemy.target = {record.target_x, record.target_y};
  enemy.target2 = {record.target2_x, record.target2_y};
  enemy.provocation_objs = ObjectsWithIds(floor, record.provocation_objs);
  enemy.opposition_objs = ObjectsWithIds(floor, record.opposition_objs);

  Embody(game, enemy);
  // Comes last, when the target squares, the facing and the body are all in place.
  if (enemy.charge_turn == 1) ShowOmen(game, enemy);
}

}  // namespace cd::dungeon
