// The last panel of the quest tab: the chosen quest, the party that goes on it, and the start button.
#pragma once

#include "home/quest/quest_view.h"

namespace cd::home {

class QuestDetail {
 public:
  QuestDetail(HomeController& home, Action back);

  Node& root() const { return view_.root; }
  /// Shows `Data::dungeon_info`. No resident comes along to an event.
  void Show(bool event);
  void RedrawParty();

 private:
  void QuestChangeParty(int step);
  void OfferResident();
  void ShowResidentState();
  void FriendChara();
  void FriendDetail();
  /// Place 0 is the leader, and the slots follow.
  void ShowMemberDetail(int place);
  void GoQuest();

  HomeController& home_;
  Data& data_;
  QuestDetailView view_;
  bool event_ = false;
  RoutineHandle quest_loading_;
};

}  // namespace cd::home
