// The records from which an interrupted quest resumes. Fields are saved in the order of their declaration.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/codes.h"

namespace cd {

/// The `id` of the `EnemyField` and of the `SpecialField` that close a floor's group.
inline constexpr int kEndOfFloorId = -1;

/// The player.
struct PlayerField {
  int party_chara = 0;  ///< The character being played: the leader or the visiting resident.
  int now_floor = 0;
  std::int64_t player_hp = 100;
  std::int64_t player_hp_max = 100;
  std::int64_t soul = 0;         ///< Gained in this quest.
  int all_enemy_count = 0;       ///< The next monster's id.
  int all_sp_count = 0;          ///< The next object's id.
  bool my_revive = false;        ///< The cat's once-a-quest revival is spent.
  std::vector<int> concepts_mp;  ///< Uses left, by party slot.
  std::vector<ItemId> belongings;
  std::vector<int> treasure;  ///< One entry for each chest that held a concept.
  std::vector<StatusId> status;
  std::vector<int> status_turn;   ///< Turns left, parallel to `status`.
  std::vector<int> status_count;  ///< Uses left, parallel to `status`.
  std::vector<BadStatusId> bad_status;

  bool operator==(const PlayerField&) const = default;
};

/// One floor, and where the player is on it.
struct FloorField {
  DirectionCode now_direction = DirectionCode::Down;
  int now_x = 0;
  int now_y = 0;
  int height = 0;
  int width = 0;
  int sight = 1;
  std::vector<int> maparr;  ///< By square: room number from 1, -1 corridor, 0 solid.
  int enemy_turn = 0;       ///< Index of the monster whose turn runs.
  int turn_count = 0;
  bool in_route = false;  ///< In a corridor.
  int room_id = -1;
  std::vector<int> reach_room;
  std::vector<int> reach_masu;          ///< Squares stood on, as x + y * width.
  std::vector<std::string> room_route;  ///< For each room, its exit squares joined by ",".
  bool darkness = true;
  glm::vec2 first_pos{0.0f};  ///< Where the player stood when a room sealed its exits.

  bool operator==(const FloorField&) const = default;
};

/// One square.
struct MasuField {
  MasuStatus masu_status = MasuStatus::Wall;
  int room_id = -2;  ///< -1 in a corridor.
  bool map = false;  ///< Shown on the floor map.

  bool operator==(const MasuField&) const = default;
};

/// One monster.
struct EnemyField {
  int id = 0;
  int enemy_id = 1;  ///< The kind.
  std::int64_t hp = 0;
  int lv = 1;
  int next_special_attack = -1;
  ChaseState chase = ChaseState::Chasing;
  bool sickness = false;  ///< Skips its next turn.
  std::vector<int> buf_status;
  std::vector<BadStatusId> bad_status;
  int now_x = 0;
  int now_y = 0;
  int previous_x = 0;
  int previous_y = 0;
  bool in_route = false;  ///< In a corridor.
  int room_id = -1;
  int target_x = 0;
  int target_y = 0;
  int target2_x = 0;
  int target2_y = 0;
  DirectionCode now_direction = DirectionCode::Down;
  int turn_count = 0;
  int boss_turn = 0;
  int charge_turn = 0;
  std::vector<int> target_masu;       ///< Squares marked by the charged attack, as x + y * width.
  std::vector<int> provocation_objs;  ///< Ids of the decoys it has noticed.
  std::vector<int> opposition_objs;   ///< Ids of the allies it fights.

  bool operator==(const EnemyField&) const = default;
};

/// One special object.
struct SpecialField {
  int type = 0;  ///< A `SpecialObjectType`.
  int id = 0;
  int sp_id = 0;  ///< The variant of the type.
  int turn_count = 0;
  std::int64_t hp = 0;
  int lv = 1;
  std::vector<BadStatusId> bad_status;
  int now_x = 0;
  int now_y = 0;
  int previous_x = 0;
  int previous_y = 0;
  bool in_route = false;  ///< In a corridor.
  int room_id = -1;
  int target_x = 0;
  int target_y = 0;
  DirectionCode now_direction = DirectionCode::Down;
  std::vector<int> enemies;  ///< Ids of the monsters it tracks.

  bool operator==(const SpecialField&) const = default;
};

/// A whole quest in progress. Every list runs floor by floor.
struct QuestSnapshot {
  PlayerField player;
  std::vector<FloorField> floors;
  std::vector<MasuField> masus;        ///< Height * width squares of each floor, with no separator.
  std::vector<EnemyField> enemies;     ///< Each floor's group is closed by `kEndOfFloorId`.
  std::vector<SpecialField> specials;  ///< Likewise.
  /// How the quest looked: the log's last lines, and whether it ran at the higher speed. Older saves have neither.
  std::vector<std::string> log;
  bool fast = false;

  bool operator==(const QuestSnapshot&) const = default;
};

}  // namespace cd
