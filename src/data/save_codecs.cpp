/*
 * Hands the fields of each saved record to an `Archive`, with one function and one call for each
 * type. The archive gets values without names, so their order is all that tells them apart here,
 * and a changed order would no longer match saves already written. Swapping two neighbours of one
 * type still compiles, so nothing points out such a slip. The records come by non-const reference,
 * which lets an archive fill them as well as read them.
 */
#include "data/save_codecs.h"

namespace cd {

// The sixteen fields that `ReadDungeon` fills, in the same order; a field added there needs a
// place here to be kept.
void SaveCodec_DungeonField(Archive& archive, DungeonField& quest) {
  archive(quest.id, quest.group_id, quest.title, quest.stamina, quest.gimmick, quest.floor, quest.room, quest.size,
          quest.size_max, quest.floor_info, quest.enemy, quest.enemy_kind, quest.enemy_rank, quest.floor_detail,
          quest.clearsoul_magnification, quest.clear_exp);
}

void SaveCodec_FloorItem(Archive& archive, FloorItem& floor) { archive(floor.id, floor.map, floor.arrangement); }

void SaveCodec_PlayerField(Archive& archive, PlayerField& player) {
  archive(player.party_chara, player.now_floor, player.player_hp, player.player_hp_max, player.soul,
          player.all_enemy_count, player.all_sp_count, player.my_revive, player.concepts_mp, player.belongings,
          player.treasure, player.status, player.status_turn, player.status_count, player.bad_status);
}

void SaveCodec_FloorField(Archive& archive, FloorField& floor) {
  // `first_pos` goes as its two coordinates, so the archive needs no handling for its type.
  archive(floor.now_direction, floor.now_x, floor.now_y, floor.height, floor.width, floor.sight, floor.maparr,
          floor.enemy_turn, floor.turn_count, floor.in_route, floor.room_id, floor.reach_room, floor.reach_masu,
          floor.room_route, floor.darkness, floor.first_pos.x, floor.first_pos.y);
}

void SaveCodec_MasuField(Archive& archive, MasuField& masu) { archive(masu.masu_status, masu.room_id, masu.map); }

void SaveCodec_EnemyField(Archive& archive, EnemyField& enemy) {
  // The current, the previous and both target positions go as pairs, x before y.
  archive(enemy.id, enemy.enemy_id, enemy.hp, enemy.lv, enemy.next_special_attack, enemy.chase, enemy.sickness,
          enemy.buf_status, enemy.bad_status, enemy.now_x, enemy.now_y, enemy.previous_x, enemy.previous_y,
          enemy.in_route, enemy.room_id, enemy.target_x, enemy.target_y, enemy.target2_x, enemy.target2_y,
          enemy.now_direction, enemy.turn_count, enemy.boss_turn, enemy.charge_turn, enemy.target_masu,
          enemy.provocation_objs, enemy.opposition_objs);
}

void SaveCodec_SpecialField(Archive& archive, SpecialField& object) {
  archive(object.type, object.id, object.sp_id, object.turn_count, object.hp, object.lv, object.bad_status,
          object.now_x, object.now_y, object.previous_x, object.previous_y, object.in_route, object.room_id,
          object.target_x, object.target_y, object.now_direction, object.enemies);
}

}  // namespace cd
