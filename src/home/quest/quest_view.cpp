/*
 * Builds the quest tab's panels and rows and hands back references to the parts that change later.
 * Taps and long presses go out through the actions passed in, so no game state is changed here.
 * Texts that depend on the chosen quest or party start out empty in the detail panel, while the
 * rows are filled from their group or quest at once.
 */
#include "home/quest/quest_view.h"

#include "home/quest/quest_rules.h"
#include "home/widgets/list_panel.h"
#include "ui/list_button.h"

namespace cd::home {
namespace {

using namespace theme;

void AddClearMark(Parent row, float x, float y) { AddBadge(row, {x, y, 76, 24}, "CLEAR", kAmber); }

// A group without an end gets no badge at all, rather than an empty one.
void AddEndText(Parent row, Area area, const DungeonGroupItem& group) {
  const std::string text = EndText(group.end_time);
  if (!text.empty()) AddBadge(row, area, text, kPlum);
}

std::vector<ConceptIcon> AddSlots(Node& party, AssetManager& assets, const QuestDetailActions& actions) {
  std::vector<ConceptIcon> slots;
  for (int slot = 0; slot < kPartySlots; ++slot) {
    // The slots stand 95 apart and are 88 wide, so slots 0, 1 and 2 start at 22, 117 and 212 with
    // a gap of 7.
    Node& place = AddGroup(party, fmt::format("Slot{}", slot), {22 + 95 * slot, 208, 88, 88});
    // Place 0 is the leader, so slot 0 reports place 1. The action is copied because the button
    // outlives this call.
    place.Add<LongPressButton>([hold = actions.hold_member, slot] { hold(slot + 1); });
    slots.push_back(AddConceptIcon(place, {}, assets));
  }
  return slots;
}

}  // namespace

// `choose` gets false from the upper entry and true from the lower one. The events' button,
// picture and lock are returned because their state changes with the player's progress.
QuestEntryView BuildQuestEntryView(HomeController& home, const std::function<void(bool events)>& choose) {
  AssetManager& assets = home.services.assets;
  Node& root = home.AddFirstPanel(HomeTab::Quest, "QuestEntry");
  AddTitleBar(root, "クエスト");
  const auto entry = [&](float y, const char* name, const char* caption, bool events) -> Button& {
    Node& frame = AddPanel(root, {18, y, -18, 280});
    AddLabel(frame, {24, 220, -24, 44}, caption, {.size = 19, .color = kMutedText});
    // The upper entry's frame starts at 18, 112, which puts this area at 18 + 12 = 30 and 112 + 14
    // = 126. The guide below uses those numbers on the root, so they must change together.
    return AddTapArea(frame, {12, 14, 480, 200}, name, [choose, events] { choose(events); }, UiSound::Decide);
  };
  Button& normal = entry(112, "Normal", "扉の向こうの妄想世界を探索しましょう。", false);
  AddPicture(normal, {}, assets.Ui("quest_normal"));
  Button& events = entry(432, "Events", "館の住人たちの頼みごとに応えましょう。", true);
  events.SetShaded(false);
  Image& picture = AddPicture(events, {}, assets.Ui("quest_event"));
  Node& lock = AddPanel(events, {40, 206, -40, 44}, PanelStyle::Card, "Locked");
  // The id is shown as a count: 5 would read as the fifth quest.
  const int opener = home.services.data.rules.opening.quest_that_opens_events;
  AddLabel(lock, {}, Glyph(Icon::Lock) + fmt::format(" {}つ目のクエストをクリアで解放", opener),
           {.size = 18, .font = Font::Bold});
  // The caption under the picture says where the door leads.
  home.AddGuide(Guide::QuestEntry, root, {30, 126, 480, 200}, {.side = HandPlace::Above});
  return {root, events, picture, lock};
}

Button& AddGroupRow(Node& list, AssetManager& assets, const DungeonGroupItem& group, bool mirrored, Action select) {
  Button& row = AddTitledRow(list, assets.Ui("icon_quest"), mirrored, group.title, std::move(select), UiSound::Select);
  // `cleared` is only right after `OfferedGroups` has worked it out.
  if (group.cleared) AddClearMark(row, 414, 6);
  AddEndText(row, {290, 68, 200, 24}, group);
  return row;
}

Button& AddEventRow(Node& list, AssetManager& assets, const DungeonGroupItem& group, Action select) {
  Button& row = AddRow(list, 160, std::move(select), UiSound::Select);
  // The picture is chosen by the group's event number, not by its id.
  assets.SetImageSprite(fmt::format("event{}", group.events), AddPicture(row, {10, 10, -10, -10}), /*save_flg=*/false);
  AddEndText(row, {280, 132, 210, 24}, group);
  return row;
}

Button& AddQuestRow(Node& list, AssetManager& assets, const DungeonField& quest, bool cleared, Action select) {
  Button& row = AddRow(list, 104, std::move(select), UiSound::Select);
  AddPicture(row, {14, 20, 64, 64}, assets.Ui(cleared ? "chest_open" : "chest"));
  AddLabel(row, {92, 12, -92, 38}, quest.title, {.size = 22, .font = Font::Bold, .align = Align::Left});
  // Alternatives for the last floor count as one, so the number stays the same once `QuestSelect`
  // has drawn one of them.
  AddField(row, {92, 58, 150, 34}, Glyph(Icon::Stairs) + " フロア", std::to_string(FloorCount(quest.floor_info)));
  AddField(row, {252, 58, 170, 34}, Glyph(Icon::Stamina) + " スタミナ", std::to_string(quest.stamina));
  AddIcon(row, {452, 46, 40, 40}, Icon::Forward);
  if (cleared) AddClearMark(row, 414, 8);
  return row;
}

// The panel is built once and refilled for each quest, so whatever differs between quests or
// parties is returned in the view. The actions are copied into the buttons, and `actions` itself
// need not last.
QuestDetailView BuildQuestDetailView(HomeController& home, const QuestDetailActions& actions) {
  Node& root = home.AddTabPanel(HomeTab::Quest, "QuestDetail");
  Text& title = AddTitleBar(root, {}, actions.back);

  Node& facts = AddPanel(root, {14, 72, -14, 196}, PanelStyle::Card);
  Text& floors = AddField(facts, {14, 12, 237, 38}, Glyph(Icon::Stairs) + " フロア");
  Text& stamina = AddField(facts, {261, 12, 237, 38}, Glyph(Icon::Stamina) + " スタミナ");
  Node& well = AddPanel(facts, {14, 58, -14, -12}, PanelStyle::Inset);
  Text& rules = AddScrollText(well, {8, 2, -34, -2}, {});
  // Both arrows hang under one node, so they can be shown or hidden together.
  Node& scroll_marks = AddGroup(well, "ScrollMarks", {450, 0, 30, 0});
  AddIcon(scroll_marks, {0, 4, 30, 30}, Icon::Up, kMutedText);
  AddIcon(scroll_marks, {0, 92, 30, 30}, Icon::Down, kMutedText);

  Node& party = AddPanel(root, {14, 280, -14, 322}, PanelStyle::Framed, "Party");
  // One action serves both arrows: -1 goes to the previous party and 1 to the next.
  const auto change = actions.change_party;
  AddIconButton(party, {110, 18, 48, 48}, Icon::Back, "Previous", [change] { change(-1); });
  AddIconButton(party, {354, 18, 48, 48}, Icon::Forward, "Next", [change] { change(1); });
  Node& leader = AddGroup(party, "Leader", {22, 88, -22, 106});
  // The leader is place 0, in line with the slots, which report from 1 up.
  leader.Add<LongPressButton>([hold = actions.hold_member] { hold(0); });

  // Shared by the button and its guide, so the pointer follows when the button is moved. The party
  // panel above ends at 280 + 322 = 602, which leaves 32 before the button.
  constexpr Area kStart{140, 634, 260, 76};
  AddButton(root, kStart, "出発", actions.start, {.icon = Icon::Sword}).label()->format.size = kHeading;
  Node& resident = AddPanel(root, {412, 610, 114, 154}, PanelStyle::Glass, "Resident");
  Button& toggle = AddTapArea(resident, {6, 4, -6, 102}, "ResidentToggle", actions.toggle_resident, UiSound::Select);
  AddButton(resident, {8, 106, -8, 44}, "詳細", actions.resident_detail, {.style = ButtonStyle::Secondary});

  // The members are set in the order of their declaration, so the heading, dots, leader and slots
  // are also added to the party in that order. As most are references, each of those must be given
  // here.
  const QuestDetailView view{
      .root = root,
      .title = title,
      .floors = floors,
      .stamina = stamina,
      .rules = rules,
      .scroll_marks = scroll_marks,
      .party_title = AddHeading(party, {170, 14, -170, 40}, {}),
      .party_dots = AddPageDots(party, 58, kPartyCount),
      .leader = AddCharacterSummary(leader, {}),
      .slots = AddSlots(party, home.services.assets, actions),
      .resident = resident,
      .resident_icon = AddPicture(toggle, {0, 2, 0, 76}),
      .resident_state = AddLabel(toggle, {0, 77, 0, 25}, {}, {.size = 19, .font = Font::Bold}),
  };
  home.AddGuide(Guide::QuestStart, root, kStart);
  // From below the hand would cover 詳細, and from above the party's last card: it points from the gap at its left.
  home.AddGuide(Guide::Resident, resident, {0, 0, 0, 106}, {.side = HandPlace::Left});
  return view;
}

}  // namespace cd::home
