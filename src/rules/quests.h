// Which quests a player may start, and what a clear pays: the quest tab lists by these, and the server refuses the
// rest.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace cd::rules {

/// The chests a quest can hold at once, and so the most a result may pay for.
inline constexpr int kMostChests = 6;

/// In the floor list that a quest is sent with, the entries after this one are alternatives for the last floor. The
/// designed floors are numbered above it.
inline constexpr int kAlternativesMark = 100;

struct QuestOpening {
  /// A group that the quest tab never lists.
  int hidden_group = 21;
  /// A chapter's last quest is its id times this; clearing it opens the next chapter.
  int quests_per_chapter = 5;
  /// An event from this number on has all its quests open from the start.
  int first_open_event = 1000;
  /// Clearing it opens the event tab.
  int quest_that_opens_events = 3;
};

/// Whether the player has cleared the quest with that id.
using Cleared = std::function<bool(int quest_id)>;

struct GroupKey {
  int id = 0;
  /// 0 for a chapter of the main story, else the event's number.
  int events = 0;
};

bool IsListed(const QuestOpening& opening, int group_id);
/// The quest whose clear opens the chapter after `group_id`.
int ChapterEnd(const QuestOpening& opening, int group_id);
bool EventsOpen(const QuestOpening& opening, const Cleared& cleared);
/// A chapter opens when every chapter before it among `groups` has been cleared to its end, and an event when the
/// event tab is open. Time is not considered.
bool IsGroupOpen(const QuestOpening& opening, GroupKey group, std::span<const GroupKey> groups, const Cleared& cleared);
/// In an open group with that event number, the quest after `previous`, which is 0 for the group's first quest.
bool IsQuestOpen(const QuestOpening& opening, int events, int previous, const Cleared& cleared);

/// The souls that the result screen counts up to: what was carried, at the quest's percentage, in single precision
/// and rounded half to even.
std::int64_t ClearSouls(std::int64_t carried, int soul_percent);

}  // namespace cd::rules
