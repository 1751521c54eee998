/*
 * Decides which groups and quests are open from the opening rules and a callback that tells what
 * was cleared, and works out a clear's souls.
 */
#include "rules/quests.h"

#include <algorithm>
#include <cmath>

namespace cd::rules {

bool IsListed(const QuestOpening& opening, int group_id) { return group_id != opening.hidden_group; }

int ChapterEnd(const QuestOpening& opening, int group_id) { return group_id * opening.quests_per_chapter; }

bool EventsOpen(const QuestOpening& opening, const Cleared& cleared) {
  return cleared(opening.quest_that_opens_events);
}

// With the default five quests per chapter, chapter 3 needs quests 5 and 10 cleared, not its own
// 15.
bool IsGroupOpen(const QuestOpening& opening, GroupKey group, std::span<const GroupKey> groups,
                 const Cleared& cleared) {
  if (!IsListed(opening, group.id)) return false;
  if (group.events != 0) return EventsOpen(opening, cleared);
  return std::ranges::none_of(groups, [&](GroupKey earlier) {
    return earlier.events == 0 && earlier.id < group.id && !cleared(ChapterEnd(opening, earlier.id));
  });
}

bool IsQuestOpen(const QuestOpening& opening, int events, int previous, const Cleared& cleared) {
  return previous == 0 || events >= opening.first_open_event || cleared(previous);
}

// 25 at 10 percent is 2.5 and gives 2, while 35 gives 3.5 and so 4.
std::int64_t ClearSouls(std::int64_t carried, int soul_percent) {
  return std::llrint(static_cast<float>(carried) * static_cast<float>(soul_percent) * 0.01f);
}

}  // namespace cd::rules
