#include "dungeon/play/quest_snapshot.h"

#include "data/quest_save.h"
#include "dungeon/play/message_log.h"
#include "engine/core/text.h"

namespace cd::dungeon {
namespace {

/// What `read` gives for each element.
template <typename List, typename Read>
auto Each(const List& list, Read read) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<Read, typename List::value_type>>> values;
  for (const auto& element : list) values.push_back(std::invoke(read, element));
  return values;
}

/// Monsters' and objects' records have these fields in common.
template <typename Field>
Field ActorRecord(const Actor& actor) {
  Field field;
  field.id = actor.id;
  field.hp = actor.hp;
  field.lv = actor.lv;
  field.turn_count = actor.turn_count;
  field.bad_status = actor.bad_status;
  field.now_x = actor.pos().x;
  field.now_y = actor.pos().y;
  field.previous_x = actor.previous.x;
  field.previous_y = actor.previous.y;
  field.in_route = actor.in_route;
  field.room_id = actor.room_id;
  field.target_x = actor.target.x;
  field.target_y = actor.target.y;
  field.now_direction = actor.now_direction;
  return field;
}

EnemyField Record(const Enemy& enemy) {
  auto field = ActorRecord<EnemyField>(enemy);
  field.enemy_id = enemy.enemy_id;
  field.next_special_attack = std::to_underlying(enemy.next_special_attack);
  field.chase = enemy.chase;
  field.sickness = enemy.sickness;
  field.buf_status = Each(enemy.buf_status, [](EnemyBuff buff) { return std::to_underlying(buff); });
  field.target2_x = enemy.target2.x;
  field.target2_y = enemy.target2.y;
  field.boss_turn = enemy.boss_turn;
  field.charge_turn = enemy.charge_turn;
  field.target_masu = Each(enemy.target_masu, &Masu::index);
  field.provocation_objs = Each(enemy.provocation_objs, &Actor::id);
  field.opposition_objs = Each(enemy.opposition_objs, &Actor::id);
  return field;
}

SpecialField Record(const SpecialObject& object) {
  auto field = ActorRecord<SpecialField>(object);
  field.type = std::to_underlying(object.type);
  field.sp_id = object.sp_id;
  field.enemies = Each(object.enemies, &Actor::id);
  return field;
}

FloorField Record(const FloorController& floor) {
  return {.now_direction = floor.now_direction,
          .now_x = floor.pos().x,
          .now_y = floor.pos().y,
          .height = floor.height,
          .width = floor.width,
          .sight = floor.sight,
          .maparr = floor.maparr,
          .enemy_turn = floor.enemy_turn,
          .turn_count = floor.turn_count,
          .in_route = floor.in_route,
          .room_id = floor.room_id,
          .reach_room = floor.reach_room,
          .reach_masu = floor.reach_masu,
          .room_route =
              Each(floor.room_route, [](const std::vector<Masu*>& exits) { return Join(Each(exits, &Masu::index)); }),
          .darkness = floor.darkness,
          .first_pos = {floor.first_pos.x, floor.first_pos.y}};
}

PlayerField Record(const PlayerState& player, const QuestProgress& progress) {
  return {.party_chara = player.party_chara,
          .now_floor = progress.now_floor,
          .player_hp = player.player_hp,
          .player_hp_max = player.player_hp_max,
          .soul = player.soul,
          .all_enemy_count = progress.all_enemy_count,
          .all_sp_count = progress.all_sp_count,
          .my_revive = player.my_revive,
          .concepts_mp = Each(player.concepts, &ConceptSlot::mp),
          .belongings = player.belongings,
          .treasure = player.treasure,
          .status = Each(player.status, &Buff::id),
          .status_turn = Each(player.status, &Buff::status_turn),
          .status_count = Each(player.status, &Buff::status_count),
          .bad_status = player.bad_status};
}

}  // namespace

void PrepareSaveQuest(GameController& game) {
  QuestSnapshot snapshot{.player = Record(game.player, game.progress)};
  const std::span<const std::string> log = game.log.message_logs;
  const std::span<const std::string> tail = log.last(std::min(log.size(), kLinesOfFullLog));
  snapshot.log.assign(tail.begin(), tail.end());
  if (game.snapshot) snapshot.masus.reserve(game.snapshot->masus.size());
  for (const auto& floor : game.fcon) {
    for (const Enemy* enemy : floor->enemies) snapshot.enemies.push_back(Record(*enemy));
    for (const SpecialObject* object : floor->sp_objs) snapshot.specials.push_back(Record(*object));
    for (const Masu& masu : floor->masus)
      snapshot.masus.push_back({masu.masu_status, masu.room_id, masu.GetMapOnOff()});
    snapshot.enemies.push_back({.id = kEndOfFloorId});
    snapshot.specials.push_back({.id = kEndOfFloorId});
    snapshot.floors.push_back(Record(*floor));
  }
  game.snapshot = std::move(snapshot);
}

void SaveQuest(GameController& game) {
  if (!game.snapshot) return;
  // The speed may have changed since the turn ended.
  game.snapshot->fast = game.engine().time().scale > 1.0f;
  SaveQuestSnapshot(game.data, *game.snapshot);
}

void SuspendQuest(GameController& game) { game.turn.deathing ? ForgetQuest(game.data) : SaveQuest(game); }

void CloseQuest(GameController& game) {
  game.snapshot.reset();
  ForgetQuest(game.data);
}

}  // namespace cd::dungeon
