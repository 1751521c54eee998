// The player's collection and the quests, as plain records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/codes.h"
#include "engine/core/clock.h"

namespace cd {

/// An owned concept card.
struct ConceptField {
  int id = 0;          ///< The server's id of this copy; parties and requests name it.
  int concept_id = 0;  ///< Its row of the concept table.
  int rare = 0;
  int locked = 0;  ///< 1 when the player has locked it.
  int lv = 0;      ///< The awakening level, 1 to 4.
  int mp = 0;      ///< Uses per quest.
  ConceptKind type = ConceptKind::Attack;
  int character = 0;  ///< The character that came with a drawn card, or 0.
  DateTime get_time = kMinDateTime;
};

/// An owned character.
struct CharacterField {
  int id = 0;
  std::string name;
  int lv = 0;
  std::int64_t hp = 0;
  std::int64_t atk = 0;
  std::int64_t exp = 0;
  int desire = 0;
  std::vector<int> skill;  ///< 1 for each skill step reached.
  std::vector<int> special;
  DateTime get_time = kMinDateTime;
};

// Screens edit these records in place, and may hold them past the refresh that replaces the lists.
using ConceptRef = std::shared_ptr<ConceptField>;
using CharacterRef = std::shared_ptr<CharacterField>;

/// A quest.
struct DungeonField {
  int id = 0;
  int group_id = 0;
  std::string title;
  int stamina = 0;
  std::string gimmick;  ///< `GimmickId`s joined by ",".
  int floor = 0;        ///< Width and height of a generated floor.
  int room = 0;         ///< Rooms of a generated floor.
  int size = 0;         ///< The smallest room size.
  int size_max = 0;
  std::string floor_info;    ///< For each floor, "0" if it is generated, else its `FloorItem`'s id; joined by ",".
  int enemy = 0;             ///< Monsters per room.
  std::string enemy_kind;    ///< Monster kinds joined by ",".
  int enemy_rank = 0;        ///< The monsters' base level.
  std::string floor_detail;  ///< The story number, then each floor's tile set and music; joined by ",".
  int clearsoul_magnification = 0;  ///< A percentage.
  int clear_exp = 0;

  bool operator==(const DungeonField&) const = default;
};

/// A designed floor of a started quest.
struct FloorItem {
  int id = 0;
  std::string map;
  std::string arrangement;

  bool operator==(const FloorItem&) const = default;
};

/// A group of the quest tab.
struct DungeonGroupItem {
  int id = 0;
  int events = 0;  ///< The event's number; 0 for an ordinary group.
  std::string title;
  std::string type;
  DateTime from_time = kMinDateTime;
  DateTime end_time = kMinDateTime;
  bool cleared = false;
};

/// A gacha banner.
struct GachaItem {
  int id = 0;
  std::string title;  ///< Also names the banner's picture.
  int point = 0;      ///< The price shown when `price` is below 1.
  int price = 0;      ///< Gems for one draw.
  int emissions = 0;  ///< Cards in one draw.
  int featured = 0;   ///< The concept that the draw favours, as the server deals it; 0 for none.
  DateTime from_time = kMinDateTime;
  DateTime end_time = kMinDateTime;
};

struct Character {
  int progress = 0;
  float time = 0.0f;
  int sort = 0;
};

}  // namespace cd
