/*
 * Builds the bottom bar's buttons and keeps their look and their locks in step with the selected
 * tab and the tutorial. The constructor fills menu_icons_ in tab order, so a HomeTab value serves
 * as the index in Select and FollowGuides. A tap goes to on_tap and changes nothing here; the
 * highlight moves when the owner calls Select.
 */
#include "home/frame/tab_bar.h"

#include "ui/motion.h"

namespace cd::home {
namespace {

constexpr std::array<const char*, kTabCount> kCaptions{"ホーム", "クエスト", "編成",  "強化",
                                                       "ガチャ", "交換",     "その他"};
constexpr std::pair<Guide, HomeTab> kPointers[] = {
    {Guide::WeaponTab, HomeTab::Weapon}, {Guide::QuestTab, HomeTab::Quest}, {Guide::StrengthTab, HomeTab::Strength}};
constexpr float kWidth = 76;
constexpr float kHandSize = 58;
constexpr Color kSelectedOutline{0.1f, 0.3f, 1.0f};
constexpr Color kOutline{0.0f, 0.0f, 0.0f};

// Tabs stand side by side without a gap: tab 2 starts at 4 + 76 * 2 = 156 and ends at 232, where
// tab 3 begins.
Area PlaceOf(int tab) { return {4 + kWidth * static_cast<float>(tab), 4, kWidth, kTabBarHeight - 6}; }

}  // namespace

TabBar::TabBar(Node& parent, AssetManager& assets, Guides& guides, const std::function<void(HomeTab)>& on_tap)
    : assets_(assets) {
  Node& bar = AddPanel(parent, {0, kTabArea.y + kTabArea.h, 0, kTabBarHeight}, PanelStyle::Bar, "TabBar");
  for (int tab = 0; tab < kTabCount; ++tab) {
    Button& button = AddTapArea(
        bar, PlaceOf(tab), fmt::format("Tab{}", tab), [on_tap, tab] { on_tap(HomeTab(tab)); }, UiSound::Decide);
    Node& light = AddGroup(button, "Light", {1, 1, -1, -1});
    light.Add<Box>(
        BoxStyle{.top = theme::kGold.WithAlpha(0.04f), .bottom = theme::kGold.WithAlpha(0.42f), .radius = 10});
    menu_icons_.push_back({button, light, AddPicture(button, {8, 1, 60, 60}),
                           AddLabel(button, {0, 58, 0, 24}, kCaptions[tab],
                                    {.size = theme::kSmall, .font = Font::Bold, .outlined = true})});
  }
  // A pointer needs both its own guide and TabMask, which governs this parent group; FollowGuides
  // unlocks a button under the same two conditions.
  Node& pointers = guides.Bind(Guide::TabMask, AddGroup(bar, "Pointers"));
  for (const auto& [guide, tab] : kPointers) {
    Node& pointer = guides.Bind(guide, AddGroup(pointers, "Pointer", PlaceOf(std::to_underlying(tab))));
    AddHighlight(pointer).node().Add<Flashing>(0.7f);
    // From the side, within the bar and over the next tab's icon alone: above the bar the hand would lie over the
    // button that the lesson before has just had the player tap, and lower over the next tab's caption.
    Node& hand = AddPicture(pointer, {kWidth - 10, 0, kHandSize, kHandSize}, assets.Ui("hand")).node();
    hand.name = "Hand";
    hand.SetLocalEuler({0, 0, 90});
    hand.Add<Bob>(Vec2(10, 0), 0.8f);
  }
  guides.on_change = [this, &guides] { FollowGuides(guides); };
}

void TabBar::Select(HomeTab tab) {
  for (int index = 0; const Item& item : menu_icons_) {
    const bool selected = HomeTab(index) == tab;
    item.light.SetActive(selected);
    // Sprites come in pairs, plain then selected: tab 3 takes tab6 or tab7. The increment sits
    // here, after the comparison above has used index.
    item.icon.sprite = assets_.Ui(fmt::format("tab{}", 2 * index++ + (selected ? 1 : 0)));
    item.label.outline_color = selected ? kSelectedOutline : kOutline;
  }
}

void TabBar::FollowGuides(const Guides& guides) {
  const bool masked = guides.shown(Guide::TabMask);
  // The general rule is applied first and the exceptions after it, so under the mask a pointed tab
  // ends up enabled even while InsideTab is shown.
  for (const Item& item : menu_icons_) item.button.SetInteractable(!masked && !guides.shown(Guide::InsideTab));
  for (const auto& [guide, tab] : kPointers) {
    if (masked && guides.shown(guide)) menu_icons_[std::to_underlying(tab)].button.SetInteractable(true);
  }
}

}  // namespace cd::home
