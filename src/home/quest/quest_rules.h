// Which groups and quests are offered, what a quest's panel says, and what a quest needs before it can begin.
#pragma once

#include <functional>
#include <span>

#include "data/data.h"
#include "data/json_tree.h"
#include "rules/quests.h"

namespace cd::home {

/// The listed ordinary groups of a reply, or the events, in the order of their ids. Throws `ReplyError`.
std::vector<DungeonGroupItem> ReadGroups(const rules::QuestOpening& opening, const JsonTree& reply, bool events);
/// Works out each group's `cleared`, and gives those that are unlocked and open at `now`, the latest first.
std::vector<DungeonGroupItem> OfferedGroups(const rules::QuestOpening& opening, std::span<DungeonGroupItem> groups,
                                            std::span<const int> cleared, DateTime now);
/// Empty for a group that never ends.
std::string EndText(DateTime end_time);

/// The unlocked quests of a group with that event number, the last first.
std::vector<DungeonField> OfferedQuests(const rules::QuestOpening& opening, std::span<const DungeonField> quests,
                                        int events, std::span<const int> cleared);
/// Alternatives for the last floor count as one.
int FloorCount(std::string_view floor_info);
/// Leaves one of the alternatives, if there are any.
std::string DrawLastFloor(std::string_view floor_info, Random& random);

struct QuestRules {
  std::string text;
  /// Not counting the recommended level.
  int lines = 0;
};
QuestRules RulesOf(const DungeonField& quest);

/// The character who visits in story `Data::chara_story_id`, or 0.
int VisitingResident(const Data& data);
/// What `Data::dungeon_info` needs with the chosen party, in loading order, but for what is loaded already.
std::vector<std::string> QuestBundles(const Data& data, const std::function<bool(const std::string&)>& loaded);
/// The story to play before `Data::dungeon_info`, or 0.
int PrologueOf(const Data& data);

}  // namespace cd::home
