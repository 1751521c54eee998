/*
 * Lays out the status bar and returns references to the texts and gauges that change. Texts
 * created empty are filled later by StatusBar, which reaches them through the returned view. The
 * references point into the bar's nodes, so the view is of use just as long as those nodes live.
 */
#include "home/frame/status_bar.h"
#include "home/tab.h"

namespace cd::home {
namespace {

using namespace theme;

// The icon juts 8 units out of the well and ends at 30, so the right-aligned number starts at 32
// to stay clear of it.
Text& AddPurse(Node& bar, Area area, TexturePtr icon) {
  Node& well = AddPanel(bar, area, PanelStyle::Inset, "Purse");
  AddPicture(well, {-8, -3, 38, 38}, std::move(icon));
  return AddLabel(well, {32, 0, -10, 0}, {}, {.font = Font::Bold, .align = Align::Right});
}

Text& AddRankMedal(Node& bar) {
  Node& medal = AddGroup(bar, "Rank", {10, 9, 80, 80});
  // A radius of 40 on an 80-unit square makes a circle.
  medal.Add<Box>(BoxStyle{
      .top = kPlum, .bottom = kNight, .radius = 40, .border = 3, .border_top = kPaleGold, .border_bottom = kDarkGold});
  AddLabel(medal, {0, 10, 0, 22}, "RANK", {.size = kSmall, .font = Font::Bold, .color = kGold});
  return AddHeading(medal, {8, 27, -8, 44}, {}, 32);
}

}  // namespace

StatusBarView BuildStatusBarView(Node& parent, AssetManager& assets, Action refill) {
  Node& bar = AddPanel(parent, {0, 0, 0, kStatusBarHeight}, PanelStyle::Bar, "StatusBar");
  AddLabel(bar, {98, 12, 46, 22}, "NEXT", {.size = kSmall, .align = Align::Left, .color = kMutedText});
  // The initialisers run in the order written, which therefore also sets the drawing order: the
  // stamina text follows its gauge so that it lies on top.
  const StatusBarView view{
      .rank = AddRankMedal(bar),
      .rank_gauge = AddGauge(bar, {98, 35, 112, 10}, kCyan),
      .next_exp = AddLabel(bar, {142, 12, 68, 22}, {}, {.size = kSmall, .font = Font::Bold, .align = Align::Right}),
      .souls = AddPurse(bar, {230, 12, 160, 32}, assets.Ui("soul")),
      .gems = AddPurse(bar, {408, 12, 122, 32}, assets.Ui("gem")),
      .stamina_gauge = AddGauge(bar, {120, 59, 256, 26}, kGreen),
      .stamina = AddLabel(bar, {120, 58, 256, 26}, {}, {.size = 19, .font = Font::Bold, .outlined = true}),
      .countdown_label = AddLabel(bar, {382, 58, 38, 26}, {}, {.size = kSmall, .color = kMutedText}),
      .countdown = AddLabel(bar, {420, 58, 62, 26}, {}, {.size = 19, .font = Font::Bold, .align = Align::Left}),
  };
  // Added after the gauge because it overlaps it: the icon spans 94 to 134 and the gauge begins at
  // 120.
  AddPicture(bar, {94, 52, 40, 40}, assets.Ui("stamina"));
  AddIconButton(bar, {486, 49, 44, 44}, Icon::Plus, "Refill", std::move(refill), ButtonStyle::Primary);
  return view;
}

}  // namespace cd::home
