/*
 * Filters the server's groups and quests down to those the player may enter, and works out what a
 * quest's row and panel say. `ReadGroups` sorts by id, `OfferedGroups` relies on that order to put
 * the latest first, and `DrawLastFloor` settles the last floor before a quest is chosen. Nothing
 * is kept between calls.
 */
#include "home/quest/quest_rules.h"

#include "data/replies.h"
#include "data/save_keys.h"
#include "data/texts.h"
#include "engine/core/text.h"

namespace cd::home {
namespace {

constexpr int kFirstEventGroup = 101;
constexpr int kEndlessYear = 2117;
std::string AlternativesMark() { return std::to_string(rules::kAlternativesMark); }

// The function holds a view of the list, not a copy, so the list must outlive it.
rules::Cleared ClearedIn(std::span<const int> cleared) {
  return [cleared](int id) { return std::ranges::count(cleared, id) > 0; };
}

}  // namespace

std::vector<DungeonGroupItem> ReadGroups(const rules::QuestOpening& opening, const JsonTree& reply, bool events) {
  // A refusal is an object, whose values would pass for groups without an id.
  if (reply.Has("result")) throw ReplyError("refused");
  std::vector<DungeonGroupItem> groups;
  for (const JsonTree& entry : reply.Items()) {
    if (entry.Has("id") && (entry["events"].Int() != 0) == events && rules::IsListed(opening, entry["id"].Int()))
      groups.push_back(ReadDungeonGroup(entry));
  }
  std::ranges::sort(groups, {}, &DungeonGroupItem::id);
  return groups;
}

// Writes `cleared` into the caller's groups before copying the offered ones, so both agree. An
// event group is never marked as cleared.
std::vector<DungeonGroupItem> OfferedGroups(const rules::QuestOpening& opening, std::span<DungeonGroupItem> groups,
                                            std::span<const int> cleared, DateTime now) {
  const rules::Cleared has_cleared = ClearedIn(cleared);
  std::vector<rules::GroupKey> keys;
  // The keys cover groups outside their dates too, so the unlocking rule sees the whole list.
  for (const DungeonGroupItem& group : groups) keys.push_back({group.id, group.events});
  std::vector<DungeonGroupItem> offered;
  for (DungeonGroupItem& group : groups) {
    group.cleared = group.events == 0 && has_cleared(rules::ChapterEnd(opening, group.id));
    const bool open = rules::IsGroupOpen(opening, {group.id, group.events}, keys, has_cleared);
    // The start belongs to the period and the end does not: a group that ends at 12:00:00 is gone
    // at 12:00:00.
    if (open && group.from_time <= now && now < group.end_time) offered.push_back(group);
  }
  std::ranges::reverse(offered);
  return offered;
}

std::string EndText(DateTime end_time) {
  const DateParts end = SplitDateTime(end_time);
  // An end in this year counts as no end. Otherwise 3 May, 9:05:00 gives "5/3 09:05:00まで".
  if (end.year == kEndlessYear) return {};
  return fmt::format("{}/{} {:02}:{:02}:{:02}まで", end.month, end.day, end.hour, end.minute, end.second);
}

std::vector<DungeonField> OfferedQuests(const rules::QuestOpening& opening, std::span<const DungeonField> quests,
                                        int events, std::span<const int> cleared) {
  const rules::Cleared has_cleared = ClearedIn(cleared);
  std::vector<DungeonField> offered;
  for (std::size_t index = quests.size(); index-- > 0;) {
    // The quest before it in `quests` decides, so the order of the list is the order of unlocking.
    // The first has none and passes 0.
    const int previous = index == 0 ? 0 : quests[index - 1].id;
    if (rules::IsQuestOpen(opening, events, previous, has_cleared)) offered.push_back(quests[index]);
  }
  return offered;
}

// With M as the mark, the entries 1, 2, M, 3, 4 give 2 + 1 = 3. Without a mark, or with nothing
// after it, only the entries before it count.
int FloorCount(std::string_view floor_info) {
  const std::vector<std::string> floors = Split(floor_info);
  const auto mark = std::ranges::find(floors, AlternativesMark());
  return static_cast<int>(mark - floors.begin()) + (floors.end() - mark > 1 ? 1 : 0);
}

std::string DrawLastFloor(std::string_view floor_info, Random& random) {
  const std::vector<std::string> entries = Split(floor_info);
  const auto mark = std::ranges::find(entries, AlternativesMark());
  std::vector<std::string> floors(entries.begin(), mark);
  // For 1, 2, M, 3, 4 this is 5 - 2 - 1 = 2, and the result is 1, 2, 3 or 1, 2, 4. Without a mark
  // it is -1 and nothing is drawn.
  if (const auto alternatives = static_cast<int>(entries.end() - mark) - 1; alternatives > 0)
    floors.push_back(mark[1 + random.Int(0, alternatives)]);
  return Join(floors);
}

QuestRules RulesOf(const DungeonField& quest) {
  QuestRules rules{.text = fmt::format(" 推奨 LV.{}\n", quest.enemy_rank)};
  for (const std::string& entry : Split(quest.gimmick)) {
    // An entry that is no number is looked up as 0. One without a name adds neither text nor a
    // line to the count.
    const std::string name = quest_gimmick_name(GimmickId(ParseInt(entry).value_or(0)));
    if (name.empty()) continue;
    rules.text += "・" + name + "\n";
    ++rules.lines;
  }
  return rules;
}

int VisitingResident(const Data& data) {
  const auto row = std::ranges::find(data.charastory_data, data.chara_story_id, &StoryItem::sid);
  if (row == data.charastory_data.end()) return 0;
  // An id outside 1 to the number of characters counts as no visitor.
  return row->chara_id2 >= 1 && row->chara_id2 <= std::ssize(data.chara_data) ? row->chara_id2 : 0;
}

int PrologueOf(const Data& data) {
  const DungeonField& quest = data.dungeon_info;
  const bool seen = data.save().Exists(save_quest_id) || std::ranges::count(data.clear_dungeons, quest.id) > 0;
  // Only groups from 101 on have a prologue. Its story is the first entry of `floor_detail`, and
  // an entry that is no number means none.
  return seen || quest.group_id < kFirstEventGroup ? 0 : ParseInt(Split(quest.floor_detail).front()).value_or(0);
}

}  // namespace cd::home
