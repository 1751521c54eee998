// Quests and the groups that they are listed in.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "content/catalog/floor.h"
#include "content/catalog/source.h"
#include "data/codes.h"

namespace cd::content {

inline constexpr int kGeneratedFloor = 0;
/// Scenery above this number plays boss music and keeps the tiles of the floor before.
inline constexpr int kBossScenery = 100;

struct QuestGroup {
  Place place;
  int id = 0;
  /// 0 for a chapter of the main story, else the number of the event's banner.
  int event = 0;
  std::string title;
};

struct Quest {
  Place place;
  int id = 0;
  int group = 0;
  std::string title;
  /// The monsters' level, which is also the recommended one.
  int level = 1;
  int stamina = 0;
  /// For each floor, the designed floors of which one is played, or `kGeneratedFloor` alone.
  std::vector<std::vector<int>> floors;
  /// For each floor, its tile set and music.
  std::vector<int> scenery;
  int side = 0;
  int rooms = 0;
  int room_min = 0;
  int room_max = 0;
  int monsters_per_room = 0;
  std::vector<int> monsters;
  std::vector<GimmickId> rules;
  /// Played after the first clear; for an event, before the quest. 0 for none.
  int story = 0;
  int soul_percent = 100;
  int experience = 0;
  /// The name of the odds that chests are drawn with.
  std::string chest_odds;
  /// The concept that every chest of the first clear holds; 0 to draw them as usual.
  int first_chest_concept = 0;
  /// What the first clear adds: a card of this rarity (0 for none) and gems in the present box.
  int first_clear_rarity = 0;
  int first_clear_gems = 0;

  bool Has(GimmickId rule) const;
  /// The most souls that can be carried out of the quest.
  int SoulCap() const;
  /// The ids of all the designed floors that can come up.
  std::vector<int> DesignedFloors() const;
};

std::vector<QuestGroup> ReadGroups(const std::filesystem::path& file);
std::vector<Quest> ReadQuests(const std::filesystem::path& file, std::span<const DesignedFloor> floors);

}  // namespace cd::content
