/*
 * Turns the live quest into flat lists of records and hands them to storage. PrepareSaveQuest
 * builds `game.snapshot`, in full or just for the floor in play, and SaveQuest then writes it with
 * the current speed, so preparing must come first. Monsters and objects have one list each,
 * running floor after floor in the order of `fcon`, with a kEndOfFloorId record closing each
 * floor's group. Squares share a list too, but without such markers. The partial rebuild depends
 * on this layout to find its place.
 */
#include "dungeon/play/quest_snapshot.h"

#include "data/quest_save.h"
#include "dungeon/play/message_log.h"
#include "engine/core/text.h"

namespace cd::dungeon {
namespace {

/// What `read` gives for each element.
template <typename List, typename Read>
auto Each(const List& list, Read read) {
  // Reading through a member pointer such as `&Masu::index` yields a reference, which a vector
  // can't hold, so the type is stripped to a plain value. std::invoke accepts such pointers as
  // well as lambdas, and elements that are objects or pointers.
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

// Squares are recorded by index and other actors by id, so these lists don't depend on where the
// live objects lie in memory.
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

// Monsters, objects and squares aren't part of this record; they go to the snapshot's shared
// lists. Each inner list of exits in room_route is joined into one value made of square indices.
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

// The buffs are split into three parallel lists, which Resume puts together again by position. Of
// the concepts only mp is kept, because the set-up fills in the rest.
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

template <typename Field>
void AddGroup(std::vector<Field>& fields, const auto& actors) {
  for (const auto* actor : actors) fields.push_back(Record(*actor));
  // Added even when the floor has no actors, so that there is one marker per floor. Floors with
  // two monsters and none give: monster, monster, end, end.
  fields.push_back({.id = kEndOfFloorId});
}

/// Puts the records of one floor's monsters or objects in place of those that the last build made of them.
template <typename Field>
void ReplaceGroup(std::vector<Field>& fields, std::size_t at, std::size_t old_count, const auto& actors) {
  // The new group brings its own end marker, so `old_count` must include the old one.
  std::vector<Field> group;
  AddGroup(group, actors);
  const auto first = fields.begin() + static_cast<std::ptrdiff_t>(at);
  fields.erase(first, first + static_cast<std::ptrdiff_t>(old_count));
  // The position is worked out again because erasing has invalidated `first`.
  fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(group.begin()),
                std::make_move_iterator(group.end()));
}

/// The end of the quest's log, which a resumed quest shows again.
std::vector<std::string> LogTail(const GameController& game) {
  const std::span<const std::string> log = game.log.message_logs;
  // `last` must not be asked for more than the span holds, hence the minimum. A short log is
  // returned whole.
  const std::span<const std::string> tail = log.last(std::min(log.size(), kLinesOfFullLog));
  return {tail.begin(), tail.end()};
}

void AddMasus(std::vector<MasuField>& fields, const FloorController& floor) {
  for (const Masu& masu : floor.masus) fields.push_back({masu.masu_status, masu.room_id, masu.GetMapOnOff()});
}

/// Between two builds on one floor only that floor changes, so the records of the others still stand and only its
/// own are made anew.
void RebuildFloorInPlay(GameController& game) {
  // Needs a snapshot made from the same `fcon`, which PrepareSaveQuest checks before calling.
  QuestSnapshot& snapshot = *game.snapshot;
  const FloorController& played = game.floor();
  // The other floors' lists are as they were when their records were made, and say how many there are.
  std::size_t enemies = 0;
  std::size_t specials = 0;
  std::size_t masus = 0;
  std::size_t index = 0;
  // Has no end test: it relies on the floor in play being one of `fcon`.
  for (; game.fcon[index].get() != &played; ++index) {
    // The extra 1 is the end marker. If the floors before hold 4 and 2 monsters, the group in play
    // starts at 5 + 3 = 8.
    enemies += game.fcon[index]->enemies.size() + 1;
    specials += game.fcon[index]->sp_objs.size() + 1;
    masus += game.fcon[index]->masus.size();
  }
  // Measures the old group in the records themselves, since the live list may have grown or shrunk
  // since they were made.
  const auto group_size = [](const auto& fields, std::size_t at) {
    std::size_t end = at;
    while (fields[end].id != kEndOfFloorId) ++end;
    return end + 1 - at;
  };
  ReplaceGroup(snapshot.enemies, enemies, group_size(snapshot.enemies, enemies), played.enemies);
  ReplaceGroup(snapshot.specials, specials, group_size(snapshot.specials, specials), played.sp_objs);
  // Squares are overwritten one for one, which holds as long as the floor has as many as when it
  // was recorded.
  for (const Masu& masu : played.masus) {
    snapshot.masus[masus++] = {masu.masu_status, masu.room_id, masu.GetMapOnOff()};
  }
  snapshot.floors[index] = Record(played);
  game.stored_snapshot.Changed(index);
  snapshot.player = Record(game.player, game.progress);
  snapshot.log = LogTail(game);
}

}  // namespace

void PrepareSaveQuest(GameController& game) {
  // All three must hold for a partial rebuild. Another floor in play, or a different number of
  // floors, leads to a full one.
  if (game.snapshot && game.snapshot_floor == game.current_floor && game.snapshot->floors.size() == game.fcon.size()) {
    return RebuildFloorInPlay(game);
  }
  QuestSnapshot snapshot{.player = Record(game.player, game.progress), .log = LogTail(game)};
  for (const auto& floor : game.fcon) {
    AddGroup(snapshot.enemies, floor->enemies);
    AddGroup(snapshot.specials, floor->sp_objs);
    AddMasus(snapshot.masus, *floor);
    snapshot.floors.push_back(Record(*floor));
  }
  // Must precede the move below, as it compares the old snapshot with the new one. With no old one
  // there is nothing to compare, so the stored state is forgotten.
  game.snapshot ? game.stored_snapshot.Changed(*game.snapshot, snapshot) : game.stored_snapshot.Forget();
  game.snapshot = std::move(snapshot);
  game.snapshot_floor = game.current_floor;
}

void SaveQuest(GameController& game) {
  if (!game.snapshot) return;
  // The speed may have changed since the turn ended.
  game.snapshot->fast = game.engine().time().scale > 1.0f;
  SaveQuestSnapshot(game.data, *game.snapshot, game.stored_snapshot);
}

void SuspendQuest(GameController& game) { game.turn.deathing ? ForgetQuest(game.data) : SaveQuest(game); }

// With the snapshot gone, a later SaveQuest returns at once and the next PrepareSaveQuest builds
// every floor again.
void CloseQuest(GameController& game) {
  game.snapshot.reset();
  game.snapshot_floor = nullptr;
  game.stored_snapshot.Forget();
  ForgetQuest(game.data);
}

}  // namespace cd::dungeon
