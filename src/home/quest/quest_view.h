// The layout of the quest tab's panels and rows.
#pragma once

#include "home/home_controller.h"
#include "home/widgets/character_panel.h"
#include "home/widgets/concept_icon.h"
#include "home/widgets/page_dots.h"

namespace cd::home {

// The parts are references into the panel, so this must not be used after the panel is gone. The
// last three change when the events lock or unlock.
struct QuestEntryView {
  Node& root;
  Button& events;
  Image& events_picture;
  Node& events_lock;
};
QuestEntryView BuildQuestEntryView(HomeController& home, const std::function<void(bool events)>& choose);

Button& AddGroupRow(Node& list, AssetManager& assets, const DungeonGroupItem& group, bool mirrored, Action select);
Button& AddEventRow(Node& list, AssetManager& assets, const DungeonGroupItem& group, Action select);
Button& AddQuestRow(Node& list, AssetManager& assets, const DungeonField& quest, bool cleared, Action select);

struct QuestDetailActions {
  Action back;
  // The step is -1 or 1 from the arrow buttons.
  std::function<void(int step)> change_party;
  // 0 stands for the leader and 1 up to `kPartySlots` for the slots.
  std::function<void(int place)> hold_member;
  Action toggle_resident;
  Action resident_detail;
  Action start;
};

// Being references, the members can't be pointed at other nodes later; only what they show
// changes.
struct QuestDetailView {
  Node& root;
  Text& title;
  Text& floors;
  Text& stamina;
  Text& rules;
  Node& scroll_marks;
  Text& party_title;
  PageDots party_dots;
  CharacterSummary leader;
  // Index 0 is the member at place 1.
  std::vector<ConceptIcon> slots;
  Node& resident;
  Image& resident_icon;
  Text& resident_state;
};
QuestDetailView BuildQuestDetailView(HomeController& home, const QuestDetailActions& actions);

}  // namespace cd::home
