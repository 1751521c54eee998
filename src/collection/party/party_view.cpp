/*
 * Builds the widgets of the party editor and of the panel where its leader is chosen, and hands
 * them back as references. BuildPartyView creates both panels in the Weapon tab, fills the view,
 * then lays the tutorial's lesson over the same areas. Apart from the chooser's way back, the
 * buttons get empty actions, so whoever holds the view decides what they do. AddRemoveEntry stands
 * apart from the view and takes its action from the caller.
 */
#include "collection/party/party_view.h"

#include "collection/cards/concept_list.h"

namespace cd::collection {
namespace {

using home::Guide;
using home::HomeTab;

/// From one party tab or slot to the next.
constexpr float kPitch = 103;
// Five slots of 96 at a pitch of 103 fill this width exactly: 4 * 103 + 96 = 508. The slots are
// laid out from its corner and the lesson's hand points at the whole, so moving it moves both.
constexpr Area kSlotsArea{16, 230, 508, 96};
constexpr Area kConfirmArea{324, 336, 200, 48};

std::vector<Button*> AddPartyTabs(Node& editor) {
  std::vector<Button*> tabs;
  for (int index = 0; index < kPartyCount; ++index) {
    // Captions and names count from 1, the vector from 0: index 2 is shown as 3 and named Party3.
    tabs.push_back(&AddButton(editor, {16 + index * kPitch, 66, 96, 44}, std::to_string(index + 1), {},
                              {.style = ButtonStyle::Secondary, .name = fmt::format("Party{}", index + 1)}));
  }
  return tabs;
}

std::vector<PartyView::Slot> AddSlots(Node& editor, AssetManager& assets) {
  std::vector<PartyView::Slot> slots;
  for (int slot = 0; slot < kPartySlots; ++slot) {
    Button& button = AddTapArea(editor, {kSlotsArea.x + slot * kPitch, kSlotsArea.y, 96, 96},
                                fmt::format("Slot{}", slot), {}, UiSound::Select);
    // A Slot has reference members, so it can be appended but never assigned over.
    slots.push_back({button, home::AddConceptIcon(button, {}, assets), AddHighlight(button, {}, theme::kCyan).node()});
  }
  return slots;
}

void AddLesson(Node& editor, home::HomeController& home) {
  Node& lesson = home.guides.Bind(Guide::PartyLesson, AddGroup(editor, "Lesson"));
  // At the middle slot, between the sort and confirm buttons below; the confirm button from the gap beside it, since
  // the list below marks the concepts in the party.
  home.AddGuide(Guide::PartySlots, lesson, kSlotsArea, {.across = 0.5f});
  home.AddGuide(Guide::PartyList, lesson, {142, 396, 382, 142});
  home.AddGuide(Guide::PartyConfirm, lesson, kConfirmArea, {.side = home::HandPlace::Left});
  AddHint(lesson, Guide::PartyFill, home.guides, "枠と概念を好きな順に選んで、５枚セットしましょう");
}

}  // namespace

PartyView BuildPartyView(home::HomeController& home) {
  Node& editor = home.AddFirstPanel(HomeTab::Weapon, "PartyEditor");
  Text& title = AddTitleBar(editor, {});
  // Made ahead of the view, because the character summary is placed inside this button.
  Button& leader = AddCardButton(editor, {16, 118, 508, 104}, "Leader", {}, UiSound::Decide);
  Node& chooser = home.AddTabPanel(HomeTab::Weapon, "LeaderChooser");
  AddTitleBar(chooser, "キャラクター選択", [&editor, &chooser] { SwapPanels(chooser, editor); });
  PartyView view{
      .editor = editor,
      .title = title,
      .previous = AddIconButton(title, {130, 7, 60, 46}, Icon::Back, "PreviousParty", {}, ButtonStyle::Quiet),
      .next = AddIconButton(title, {350, 7, 60, 46}, Icon::Forward, "NextParty", {}, ButtonStyle::Quiet),
      .party_tabs = AddPartyTabs(editor),
      .leader_button = leader,
      .leader = home::AddCharacterSummary(leader, {8, 8, -40, -8}),
      .slots = AddSlots(editor, home.services.assets),
      .sort = AddSortButton(editor, {16, kConfirmArea.y}),
      .confirm = AddButton(editor, kConfirmArea, "確定", {}, {.icon = Icon::Check}),
      .cards = AddConceptGrid(editor, {12, 392, -12, 0}),
      .chooser = chooser,
      .leaders = AddScrollList(chooser, {12, 70, -12, 0}),
  };
  // Sits in the strip that the summary leaves free at its right edge.
  AddIcon(leader, {470, 35, 34, 34}, Icon::Forward);
  AddLesson(editor, home);
  return view;
}

Node& AddRemoveEntry(Node& content, Action on_tap) {
  Button& entry = AddCardButton(content, ConceptList::kCellArea, "Remove", std::move(on_tap), UiSound::Select);
  AddIcon(AddPanel(entry, {9, 8, 100, 100}, PanelStyle::Inset), {22, 22, 56, 56}, Icon::Close, theme::kMutedText);
  AddLabel(entry, {0, 109, 0, 26}, "はずす", {.size = theme::kSmall});
  return AddHighlight(entry, {}, theme::kCyan).node();
}

}  // namespace cd::collection
