/*
 * Builds the panels of the Strength tab: the two lists, the level-up screen, and the awakening
 * screen with its choice of material. The lists sit on the tab's first panel, while the others
 * come from AddScreen, which gives each a title bar whose back button hides the panel and then
 * runs the caller's action. The returned views carry the widgets that the screens fill and wire
 * up. Tutorial guides are placed from the same areas as the buttons they point at.
 */
#include "collection/strength/strength_views.h"

#include "collection/cards/concept_list.h"

namespace cd::collection {
namespace {

using home::Guide;
using home::HomeTab;

// These areas are named because a button and its guide share them, so that the hand follows when a
// button is moved.
constexpr Area kConceptsTabArea{274, 68, 250, 48};
constexpr Area kPlusArea{352, 14, 56, 56};
// Used on both the level-up and the awakening screen.
constexpr Area kConfirmArea{140, 704, 260, theme::kButtonHeight};
constexpr TextStyle kGain{.font = Font::Bold, .color = theme::kPaleGold};
constexpr TextStyle kLevel{.size = 26, .font = Font::Bold};

Node& AddScreen(home::HomeController& home, std::string name, std::string title, Action on_back) {
  Node& root = home.AddTabPanel(HomeTab::Strength, std::move(name));
  AddTitleBar(root, std::move(title), [&root, on_back = std::move(on_back)] {
    // Hides this panel before running the action, which may bring up another one.
    root.SetActive(false);
    on_back();
  });
  return root;
}

}  // namespace

StrengthListsView BuildStrengthListsView(home::HomeController& home) {
  Node& root = home.AddFirstPanel(HomeTab::Strength, "StrengthLists");
  AddTitleBar(root, "強化");
  // Starts at the same height as the list of characters, 124, so only one of the two may be active
  // at a time.
  Node& concepts = AddGroup(root, "Concepts", {0, 124, 0, 0});
  const StrengthListsView view{
      .root = root,
      .characters_tab =
          AddButton(root, {16, 68, 250, 48}, "キャラクター", {}, {.icon = Icon::Account, .name = "CharactersTab"}),
      .concepts_tab = AddButton(root, kConceptsTabArea, "概念", {}, {.icon = Icon::Cards, .name = "ConceptsTab"}),
      .characters = AddScrollList(root, {12, 124, -12, 0}),
      .concept_panel = concepts,
      .sort = AddSortButton(concepts, {16, 0}),
      .owned_count = AddLabel(concepts, {240, 0, -20, 48}, {}, {.align = Align::Right}),
      .concepts = AddConceptGrid(concepts, {12, 54, -12, 0}),
  };
  // Each lesson leaves only the way on open.
  home.guides.Bind(Guide::List, AddTapArea(root, {0, 60, 0, 62}, "SubTabCover").node());
  // The sub-tab buttons span 68 to 116. The List cover, 60 to 122, lies over them and leaves the
  // lists free; this one starts at 122 and does the reverse.
  home.guides.Bind(Guide::ConceptsSubTab, AddTapArea(root, {0, 122, 0, 0}, "ListCover").node());
  // From above: below it, the character's level would be hidden.
  home.AddGuide(Guide::ConceptsSubTab, root, kConceptsTabArea, {.side = home::HandPlace::Above});
  return view;
}

LevelUpView BuildLevelUpView(home::HomeController& home, Action on_back) {
  Node& root = AddScreen(home, "LevelUp", "キャラクター強化", std::move(on_back));
  // Holds the summary and also the two gains, which are placed here so that they appear beside the
  // values they raise.
  Node& sheet = AddPanel(root, {16, 70, -16, 148}, PanelStyle::Card);
  AddSection(root, {20, 224, -20, 28}, "スキル");
  Node& preview = AddPanel(root, {16, 508, -16, 184}, PanelStyle::Card);
  // Its three labels adjoin: 2 + 110 = 112 is where the arrow starts, and 112 + 36 = 148 where the
  // new level starts. The panel itself ends at 82 + 260 = 342, ten short of the plus button.
  Node& levels = AddPanel(preview, {82, 14, 260, 56}, PanelStyle::Inset);
  const LevelUpView view{
      .root = root,
      .summary = home::AddCharacterSummary(sheet, {12, 12, -12, 112}),
      .hp_after = AddLabel(sheet, {136, 110, 176, 30}, {}, kGain),
      .atk_after = AddLabel(sheet, {320, 110, 176, 30}, {}, kGain),
      .skills = AddScrollList(root, {16, 254, -16, 248}, 4),
      .level_now = AddLabel(levels, {2, 0, 110, 0}, {}, kLevel),
      .level_arrow = AddLabel(levels, {112, 0, 36, 0}, "→", kLevel),
      .level_after = AddLabel(levels, {148, 0, 110, 0}, {}, kLevel),
      .next_cost = AddField(preview, {16, 82, -16, 40}, "次のレベルに必要なソウル"),
      .souls = AddField(preview, {16, 130, 280, 40}, "所持ソウル"),
      .souls_arrow = AddLabel(preview, {298, 130, 36, 40}, "→", {.font = Font::Bold}),
      .souls_left = AddField(preview, {336, 130, -16, 40}, {}),
      .minus = AddIconButton(preview, {16, 14, 56, 56}, Icon::Minus, "Minus", {}),
      .plus = AddIconButton(preview, kPlusArea, Icon::Plus, "Plus", {}),
      .most = AddButton(preview, {418, 16, 74, 52}, "最大", {}, {.style = ButtonStyle::Secondary}),
      .confirm = AddButton(root, kConfirmArea, "強化する", {}),
      .effect = Flourish::AddTo(root, "LEVEL UP!", home.services.assets),
  };
  // Areas count from the parent's corner, so each guide is added to the node that holds its
  // button: the preview for plus, the root for confirm.
  home.AddGuide(Guide::LevelPlus, preview, kPlusArea);
  home.AddGuide(Guide::LevelConfirm, root, kConfirmArea);
  return view;
}

AwakeningView BuildAwakeningView(home::HomeController& home, Action on_back) {
  Node& root = AddScreen(home, "Awakening", "概念覚醒", std::move(on_back));
  // Leaving the materials shows the awakening panel again, so backing out takes two steps. The
  // action refers to the root, which therefore has to exist first.
  Node& materials = AddScreen(home, "Materials", "素材選択", [&root] { root.SetActive(true); });
  Node& header = AddPanel(materials, {16, 70, -16, 112}, PanelStyle::Card);
  AddPicture(header, {12, 12, 88, 88}, home.services.assets.Ui("icon_awaken"));
  AddHeading(header, {112, 16, -12, 40}, "素材にする概念を選んでください", theme::kLarge, Align::Left);
  AddLabel(header, {112, 60, -12, 32}, "編成中・ロック中の概念は使えません。",
           {.size = 18, .align = Align::Left, .color = theme::kMutedText});
  // A backdrop for the grid, reaching a little beyond it: it starts at 192, the grid at 198.
  AddPanel(materials, {8, 192, -8, -10}, PanelStyle::Inset);
  const AwakeningView view{
      .root = root,
      .sheet = AddPanel(root, {16, 68, -16, 626}, PanelStyle::Card),
      .awaken = AddButton(root, kConfirmArea, "覚醒する", {}),
      .effect = Flourish::AddTo(root, "覚醒!", home.services.assets),
      .material_panel = materials,
      .materials = AddConceptGrid(materials, {12, 198, -12, -14}),
      .no_material =
          AddLabel(materials, {16, 450, -16, 60}, "素材にできる同じ概念がありません", {.color = theme::kMutedText})
              .node(),
  };
  // The hand belongs to the awakening panel, while the hint for the next step is attached to the
  // materials, so each goes with the panel on which it is needed.
  home.AddGuide(Guide::Awaken, root, kConfirmArea);
  AddHint(materials, Guide::Choice, home.guides, "素材にする「手当て」を選びましょう");
  return view;
}

}  // namespace cd::collection
