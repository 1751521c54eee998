// The tutorial's pointers. Each guide is a switch, which shows all the marks that screens have placed for it.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "ui/theme.h"

namespace cd::home {

enum class Guide {
  WeaponTab = 0,
  QuestTab = 1,
  StrengthTab = 2,
  TabMask = 4,    ///< Only a tab that is pointed at can be touched.
  InsideTab = 5,  ///< A lesson runs inside the tab: both bars are locked.
  PartySlots = 6,
  QuestStart = 10,
  List = 11,
  ConceptsSubTab = 12,
  PartyList = 13,
  LevelPlus = 14,
  LevelConfirm = 15,
  Awaken = 17,
  PartyFill = 18,
  QuestEntry = 19,
  Choice = 20,  ///< A quest, or an awakening's material.
  PartyConfirm = 21,
  PartyLesson = 22,  ///< Around the party lesson's marks; off while a detail view covers them.
  Resident = 23,
};

/// Where a hand stands to what it points at. From below it rests on the target's lower edge, where a card or a row
/// writes its name and its figures; a target with words below it is pointed at from above, or from the left where a
/// control beside it leaves a gap.
struct HandPlace {
  enum Side { Below, Above, Left } side = Below;
  /// How far across the target the fingertip rests, from below or above.
  float across = 0.7f;
};

/// A blinking frame around `target` with a hand beside it, or none without `hand`. It lets touches through.
Node& AddPointer(Parent parent, Area target, TexturePtr hand, HandPlace place = {});

class Guides {
 public:
  /// Makes `mark` follow the guide from now on: a pointer, or a group of whatever else belongs to that step.
  Node& Bind(Guide guide, Node& mark);

  void Set(Guide guide, bool on);
  void Show(std::initializer_list<Guide> guides);
  void Hide(std::initializer_list<Guide> guides);
  bool shown(Guide guide) const { return shown_.contains(guide); }

  Action on_change;

 private:
  std::set<Guide> shown_{Guide::PartyLesson};
  std::map<Guide, std::vector<Handle<Node>>> marks_;
};

}  // namespace cd::home
