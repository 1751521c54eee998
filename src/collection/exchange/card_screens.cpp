/*
 * Runs three screens over a list of the owned concepts: one to look through them, one to trade
 * several for a new one and one to sell them. Opening a screen swaps out the menu and rebuilds the
 * list, which hands each new cell to Dress; later changes redraw the cells through Reload. On the
 * picking screens, `chosen_` ties everything together: Select edits it, Dress draws it and
 * GetQuote prices it. Confirm asks the player, then starts the routine that sends the chosen ids
 * to the server.
 */
#include "collection/exchange/card_screens.h"

#include "collection/rules/prices.h"
#include "data/replies.h"
#include "shell/draw_results.h"

namespace cd::collection {
namespace {

constexpr float kFooterHeight = 108;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
/// Selling a card rarer than this is warned of.
constexpr int kCommonRarity = 2;

}  // namespace

CardScreen::CardScreen(SharedPanels& shared, Node& menu, std::string name, std::string title, float footer_height)
    : Screen(shared),
      root_(home_.AddTabPanel(home::HomeTab::Exchange, std::move(name))),
      list_(shared, AddConceptGrid(root_, {12, 122, -12, -footer_height})),
      menu_(menu),
      owned_count_(AddLabel(root_, {240, 68, -20, 48}, {}, {.align = Align::Right})) {
  AddTitleBar(root_, std::move(title), [this] { SwapPanels(root_, menu_); });
  list_.BindSortButton(AddSortButton(root_, {16, 68}), [this] { ListSort(); });
  list_.on_lock = [this] { Reload(); };
}

void CardScreen::Open() {
  SwapPanels(menu_, root_);
  owned_count_.SetText(OwnedCountText(data_));
  ListSort();
}

void CardScreen::ListSort() {
  home_.StopCommand();
  // A build can last several frames, so an unfinished one has to be dropped before the next
  // begins, or cells of both orders would mix.
  list_.Clear();
  list_.Build([this](const ConceptCell& cell) { Dress(cell); });
}

void CardScreen::Reload() {
  // Covers just the cells made so far. Those that a running build has yet to add are dressed with
  // the state of that later moment.
  for (const ConceptCell& cell : list_.cells()) Dress(cell);
}

CollectionScreen::CollectionScreen(SharedPanels& shared, Node& menu)
    : CardScreen(shared, menu, "Collection", "概念一覧", 0) {
  // Opening a card is quiet; turning through the cards in its view sounds.
  list_.tap_sound = UiSound::None;
  // The view gets the cards in sorted order, so that turning through them follows the list on
  // screen.
  list_.on_tap = list_.on_hold = [this](const ConceptRef& card) {
    shared_.details.ConceptDetail(card, list_.on_lock, list_.concepts_sorted());
  };
}

// ---- Picking ----

PickScreen::PickScreen(SharedPanels& shared, Node& menu, Setup setup)
    : CardScreen(shared, menu, setup.name, setup.title, kFooterHeight),
      setup_(std::move(setup)),
      footer_(AddPanel(root_, {0, home::kTabArea.h - kFooterHeight, 0, 0}, PanelStyle::Bar, "Footer")),
      count_(AddField(footer_, {16, 12, 290, 38}, "選択数")),
      souls_(AddField(footer_, {16, 56, 290, 38}, setup_.souls_caption)),
      confirm_(AddButton(footer_, {324, 22, 200, 64}, setup_.confirm_text, [this] { Confirm(); },
                         {.style = setup_.confirm_style, .name = "Confirm"})) {
  list_.on_tap = [this](const ConceptRef& card) { Select(card); };
}

void PickScreen::Open() {
  // Emptied before the list is built, because Dress marks each cell from this choice.
  chosen_.clear();
  CardScreen::Open();
  // Building the list dresses cells but leaves the footer alone; this resets the count, the souls
  // and the confirm button.
  Reload();
  const TutorialStep step = data_.tutorial_step();
  if (!IsHintDue(step, setup_.hint)) return;
  // The hint is recorded as shown from the dialog's callback, not when the screen opens.
  dialogs_.ShowSystemDialog(setup_.hint_lines,
                            [this, step] { data_.SaveTutorialStep(WithHintShown(step, setup_.hint)); });
}

std::vector<int> PickScreen::select_ids() const {
  std::vector<int> ids;
  for (const ConceptRef& card : chosen_) ids.push_back(card->id);
  return ids;
}

void PickScreen::Select(const ConceptRef& card) {
  // Erasing 0 cards means that this one was not chosen yet, so it is added if there is room; at
  // the limit the tap changes nothing. After picking A, B and C, a tap on B leaves A and C, and
  // the badge of C goes from 3 to 2.
  if (std::erase(chosen_, card) == 0 && std::ssize(chosen_) < setup_.limit) chosen_.push_back(card);
  Reload();
}

void PickScreen::Dress(const ConceptCell& cell) const {
  const bool in_party = InAnyParty(data_, *cell.card);
  const auto place = std::ranges::find(chosen_, cell.card);
  const bool chosen = place != chosen_.end();
  const bool allowed = !in_party && cell.card->locked != 1 && FitsChoice(*cell.card);
  cell.ShowMarks(in_party);
  // A chosen card is no longer lit but stays tappable, as a second tap is what takes it back.
  cell.SetState(allowed && !chosen, allowed);
  cell.select_frame.SetActive(chosen);
  cell.badge.node().SetActive(chosen);
  if (chosen) cell.badge.SetText(std::to_string(place - chosen_.begin() + 1));
}

void PickScreen::Reload() {
  // A chosen card can be locked in the detail view, whose callback leads here. It has to go before
  // the cells are numbered and the quote is made, or it would still be counted.
  std::erase_if(chosen_, [](const ConceptRef& card) { return card->locked == 1; });
  CardScreen::Reload();
  const Quote quote = GetQuote();
  count_.SetText(fmt::format("{}/{}", chosen_.size(), setup_.limit));
  count_.color = std::ssize(chosen_) == setup_.limit ? kRed : Color();
  souls_.SetText(std::to_string(quote.souls));
  souls_.color = quote.souls != 0 ? quote.color : Color();
  confirm_.SetInteractable(quote.souls != 0);
}

// ---- Generation ----

TraderScreen::TraderScreen(SharedPanels& shared, Node& menu)
    : PickScreen(
          shared, menu,
          {.name = "Trader",
           .title = "概念生成",
           .souls_caption = "必要ソウル",
           .confirm_text = "生成",
           .limit = rules::kTradeCards,
           .hint = TutorialHint::Trader,
           .hint_lines = {"「概念生成」では同レアリティの概念５枚を素材に、新たな概念を生成することができます。",
                          "生成される概念は素材にした概念と同じか一つ上のレアリティからランダムに選ばれます。"}}) {}

PickScreen::Quote TraderScreen::GetQuote() const {
  // Short of the full number the quote is 0, which keeps the button off and also avoids reading
  // the first card of an empty choice. FitsChoice holds all picks to one rarity, so the first card
  // stands for the rest.
  return {chosen_.size() == rules::kTradeCards ? TradePrice(data_.rules.prices, chosen_[0]->rare) : 0, kRed};
}

void TraderScreen::Confirm() {
  if (data_.soul < GetQuote().souls) return dialogs_.Tell("ソウル不足", "ソウルが足りません。");
  dialogs_.ShowDialog("生成確認", "5枚の概念を使用し\n概念生成します", "生成する", "キャンセル",
                      [this](DialogResult result) {
                        if (result == DialogResult::Yes) home_.Start(ConceptTraderLoad());
                      });
}

Routine TraderScreen::ConceptTraderLoad() {
  const Reply reply = co_await dialogs_.Exchange(data_.requests.concept_trade(select_ids()));
  if (!TryRead(reply, [this](const JsonTree& json) { TakeDrawnCards(services_, {json}); })) {
    dialogs_.ErrorDialog();
    co_return;
  }
  // This call is given no cards, just the services, so it must come after TakeDrawnCards. The
  // scene changes last, from the callback of PlayerInfoSet.
  co_await LoadDrawnPictures(services_);
  home_.PlayerInfoSet([this] { home_.GoScene(kTradeScene); });
}

// ---- Sale ----

SaleScreen::SaleScreen(SharedPanels& shared, Node& menu)
    : PickScreen(shared, menu,
                 {.name = "Sale",
                  .title = "概念売却",
                  .souls_caption = "獲得ソウル",
                  .confirm_text = "売却",
                  .confirm_style = ButtonStyle::Danger,
                  .limit = rules::kMostSoldAtOnce,
                  .hint = TutorialHint::Sale,
                  .hint_lines = {"「概念売却」では概念を売却してソウルに変換できます。",
                                 "取得ソウル量は概念のレアリティが高いほど多くなります。"}}) {}

PickScreen::Quote SaleScreen::GetQuote() const {
  // An empty choice adds up to 0, and Reload then turns the confirm button off.
  std::int64_t total = 0;
  for (const ConceptRef& card : chosen_) total += SalePrice(data_.rules.prices, card->rare);
  return {total, kGreen};
}

void SaleScreen::Confirm() {
  // One card above rarity 2 is enough for the stronger question: rarities 1, 2 and 3 bring it up,
  // 1 and 2 do not.
  const bool rare = std::ranges::any_of(chosen_, [](const ConceptRef& card) { return card->rare > kCommonRarity; });
  const char* question =
      rare ? "高レアリティ概念が含まれています\n売却してもよろしいですか？" : "売却してもよろしいですか？";
  dialogs_.ShowDialog("売却確認", question, "売却する", "キャンセル", [this](DialogResult result) {
    if (result == DialogResult::Yes) home_.Start(ConceptSaleLoad());
  });
}

Routine SaleScreen::ConceptSaleLoad() {
  if (!IsNotRefused(co_await dialogs_.Exchange(data_.requests.concept_sale(select_ids())))) {
    dialogs_.ErrorDialog();
    co_return;
  }
  // Opening the screen again drops the sold cards from the choice and rebuilds the list and the
  // owned count, once the player's info has been set.
  home_.PlayerInfoSet([this] { Open(); });
}

}  // namespace cd::collection
