// The quest tab: ordinary quests or events, then a group, then a quest.
#pragma once

#include "home/quest/quest_detail.h"
#include "home/widgets/list_panel.h"

namespace cd::home {

class QuestTab : public Tab {
 public:
  explicit QuestTab(HomeController& home);

  void Open() override;
  void RedrawParty() { detail_.RedrawParty(); }

 private:
  void QuestGroupList(bool events);
  Routine QuestGroupLoad();
  void QuestGroupSelect(int group_id);
  Routine QuestListLoad();
  void QuestList();
  void QuestSelect(int quest_id);
  /// Points at a row during the tutorial.
  void Mark(Button& row);

  HomeController& home_;
  Data& data_;
  QuestEntryView entry_;
  ListPanel groups_;
  ListPanel quests_;
  QuestDetail detail_;
  bool event_select_ = false;
};

}  // namespace cd::home
