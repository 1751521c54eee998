/*
 * Builds the menu of the exchange tab and the three screens behind it. Each entry opens its
 * screen, which hides the menu, and the back action of that screen's title bar swaps them again.
 * The screens take a reference to the menu, so `menu_` must stay declared ahead of them.
 */
#include "collection/exchange/exchange_tab.h"

namespace cd::collection {

ExchangeTab::ExchangeTab(home::HomeController& home, SharedPanels& shared)
    : menu_(home.AddFirstPanel(home::HomeTab::Exchange, "ExchangeMenu")),
      trader_(shared, menu_),
      sale_(shared, menu_),
      collection_(shared, menu_) {
  AddTitleBar(menu_, "交換");
  Node& entries = AddStack(menu_, "Entries", {20, 88, -20, 0}, {.spacing = 27});
  const auto add = [&](CardScreen& screen, const char* title, const char* picture, const char* text) {
    // `screen` is a reference to a member of the tab, so the handler stays valid after `add`
    // returns, for as long as the tab itself exists.
    Button& entry = AddCardButton(entries, {0, 0, 500, 200}, title, [&screen] { screen.Open(); }, UiSound::Decide);
    AddGlow(entry, {4, 20, 160, 160}, theme::kViolet);
    AddPicture(entry, {24, 40, 120, 120}, home.services.assets.Ui(picture));
    AddHeading(entry, {170, 42, -50, 46}, title, 32, Align::Left);
    AddLabel(entry, {170, 98, -46, 64}, text, {.size = 18, .align = Align::TopLeft, .color = theme::kMutedText});
    AddIcon(entry, {456, 82, 36, 36}, Icon::Forward);
  };
  add(trader_, "概念生成", "icon_generate", "同じレアリティの概念５枚から\n新たな概念を生み出します。");
  add(sale_, "概念売却", "icon_sell", "使わない概念を手放して\nソウルに変換します。");
  add(collection_, "概念一覧", "icon_list", "所持している概念の確認と\nロックができます。");
}

}  // namespace cd::collection
