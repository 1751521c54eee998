/*
 * Leads through four panels, from the entry to the groups, the quests and the detail, each going
 * back to the one before. A choice swaps the panels first and then starts a request whose reply
 * fills the list. The steps share `event_select_` and the groups, quests and chosen ids in `Data`,
 * so each must store its choice before the next begins. In the tutorial's quest lesson they also
 * move the guides along.
 */
#include "home/quest/quest_tab.h"

#include "data/replies.h"
#include "home/quest/quest_rules.h"

namespace cd::home {
namespace {

constexpr Color kLockedTint{0.3f, 0.3f, 0.3f};

bool InLesson(const Data& data) { return data.tutorial_step() == TutorialStep::TutorialQuest; }
bool HasCleared(const Data& data, int quest_id) { return std::ranges::count(data.clear_dungeons, quest_id) > 0; }

}  // namespace

// The back actions name panels that are built later in this list. That works because they look
// them up through `this` when tapped, not here.
QuestTab::QuestTab(HomeController& home)
    : home_(home),
      data_(home.services.data),
      entry_(BuildQuestEntryView(home, [this](bool events) { QuestGroupList(events); })),
      groups_(AddListPanel(home.AddTabPanel(HomeTab::Quest, "QuestGroups"),
                           [this] { SwapPanels(groups_.root, entry_.root); })),
      quests_(
          AddListPanel(home.AddTabPanel(HomeTab::Quest, "Quests"), [this] { SwapPanels(quests_.root, groups_.root); })),
      detail_(home, [this] { SwapPanels(detail_.root(), quests_.root); }) {}

void QuestTab::Open() {
  if (InLesson(data_)) {
    home_.guides.Hide({Guide::TabMask});
    home_.guides.Show({Guide::InsideTab, Guide::QuestEntry});
  }
  // Worked out at each opening, so a quest cleared since the last visit unlocks the events.
  const bool events_open = rules::EventsOpen(data_.rules.opening, [this](int id) { return HasCleared(data_, id); });
  entry_.events.SetInteractable(events_open);
  entry_.events_picture.color = events_open ? Color() : kLockedTint;
  entry_.events_lock.SetActive(!events_open);
}

void QuestTab::QuestGroupList(bool events) {
  if (InLesson(data_)) {
    home_.guides.Show({Guide::Choice});
    home_.guides.Hide({Guide::QuestEntry});
  }
  // Must be set before the request starts: the reply is sorted into ordinary groups or events by
  // it, and the rows and the detail panel follow it too.
  event_select_ = events;
  SwapPanels(entry_.root, groups_.root);
  groups_.Reset(events ? "イベント" : "メインクエスト");
  home_.Start(QuestGroupLoad());
}

Routine QuestTab::QuestGroupLoad() {
  DialogController& dialogs = home_.services.dialogs;
  const Reply reply = co_await dialogs.Exchange(data_.requests.get_dungeon_group_list());
  if (!TryRead(reply, [this](const JsonTree& json) {
        data_.dungeon_groups = ReadGroups(data_.rules.opening, json, event_select_);
      })) {
    dialogs.ErrorDialog();
    co_return;
  }
  // The quests of the group chosen before no longer belong to this list.
  data_.dungeon_infos.clear();
  const DateTime now = home_.engine().time().LocalNow();
  // `shown` counts ordinary rows from 0, so the second, fourth and so on are mirrored.
  // `OfferedGroups` also updates `cleared` in the stored groups.
  for (int shown = 0; const DungeonGroupItem& group :
                      OfferedGroups(data_.rules.opening, data_.dungeon_groups, data_.clear_dungeons, now)) {
    // Keeps the id and not the group, since the offered copies are gone after the loop while the
    // row stays.
    const Action select = [this, id = group.id] { QuestGroupSelect(id); };
    if (event_select_) {
      AddEventRow(groups_.list.content(), home_.services.assets, group, select);
    } else {
      Mark(AddGroupRow(groups_.list.content(), home_.services.assets, group, shown++ % 2 == 1, select));
    }
  }
}

void QuestTab::QuestGroupSelect(int group_id) {
  // Stored before the request, which is sent for this id and whose entries are then matched
  // against it.
  data_.quest_group_id = group_id;
  SwapPanels(groups_.root, quests_.root);
  quests_.Reset("クエスト選択");
  home_.Start(QuestListLoad());
}

Routine QuestTab::QuestListLoad() {
  DialogController& dialogs = home_.services.dialogs;
  const Reply reply = co_await dialogs.Exchange(data_.requests.get_quest_list(data_.quest_group_id));
  std::vector<DungeonField> quests;
  const bool read = TryRead(reply, [&](const JsonTree& json) {
    for (const JsonTree& entry : json.Items()) {
      // Entries of other groups are left out, so the unlocking order is formed by this group's
      // quests alone.
      if (entry["groupid"].Int() == data_.quest_group_id) quests.push_back(ReadDungeon(entry));
    }
  });
  if (!read) {
    dialogs.ErrorDialog();
    co_return;
  }
  data_.dungeon_infos = std::move(quests);
  QuestList();
}

void QuestTab::QuestList() {
  // The group gives the title and the event number that decides how its quests unlock.
  const auto group = std::ranges::find(data_.dungeon_groups, data_.quest_group_id, &DungeonGroupItem::id);
  if (group == data_.dungeon_groups.end()) return;
  quests_.title.SetText(group->title);
  for (const DungeonField& quest :
       OfferedQuests(data_.rules.opening, data_.dungeon_infos, group->events, data_.clear_dungeons)) {
    Mark(AddQuestRow(quests_.list.content(), home_.services.assets, quest, HasCleared(data_, quest.id),
                     [this, id = quest.id] { QuestSelect(id); }));
  }
}

void QuestTab::QuestSelect(int quest_id) {
  const auto quest = std::ranges::find(data_.dungeon_infos, quest_id, &DungeonField::id);
  if (quest == data_.dungeon_infos.end()) return;
  // In place, so that choosing the quest again does not draw again.
  quest->floor_info = DrawLastFloor(quest->floor_info, home_.engine().random());
  // Copied only after the draw, so the detail panel and the start use the same last floor.
  data_.dungeon_info = *quest;
  SwapPanels(quests_.root, detail_.root());
  detail_.Show(event_select_);
  if (InLesson(data_)) {
    home_.guides.Hide({Guide::Choice});
    home_.guides.Show({Guide::QuestStart});
  }
}

void QuestTab::Mark(Button& row) {
  if (InLesson(data_)) AddPointer(row, {}, home_.services.assets.Ui("hand"));
}

}  // namespace cd::home
