/*
 * Shows one owned concept in widgets that the constructor builds once and Show refills for each
 * card. Show stores the card and fills the texts and pips, then three helpers read the stored card
 * to draw the lock, the range and the bonuses. A tap on the lock asks the server, and the card
 * changes only if the reply is not refused. The helpers and the lock button read the stored card
 * unchecked, so a card has to be shown first.
 */
#include "collection/cards/concept_sheet.h"

#include "collection/rules/range_preview.h"
#include "data/replies.h"

namespace cd::collection {
namespace {

constexpr float kRight = 212;
constexpr Color kIdleCell{0.596f, 0.596f, 0.596f};
constexpr TextStyle kFact{.size = 18, .align = Align::Left};
// Indexed by the numeric value of the card's type, so the order must follow that enum; `at` throws
// for a type past the last text.
constexpr std::array kKindTexts{"タイプ；攻撃", "タイプ；回復", "タイプ；特殊", "タイプ；装備"};

}  // namespace

ConceptSheet::ConceptSheet(Parent parent, Vec2 corner, home::HomeController& home)
    : services_(home.services),
      root_(AddGroup(parent, "ConceptSheet", {corner.x, corner.y, kSize.x, kSize.y})),
      picture_(home::AddConceptCard(root_, {0, 0, 200, 280}, services_.assets)),
      title_(AddHeading(root_, {kRight, 0, 0, 40}, {}, 26, Align::Left)),
      kind_(AddLabel(root_, {kRight, 76, 0, 26}, {}, kFact)),
      uses_(AddLabel(root_, {kRight, 102, 0, 26}, {}, kFact)),
      range_(AddLabel(root_, {0, 286, 0, 30}, {}, kFact)),
      explain_(AddLabel(AddPanel(root_, {0, 350, 0, 80}, PanelStyle::Inset), {12, 4, -12, -4}, {}, kFact)),
      bonuses_(AddStack(root_, "Bonuses", {0, 464, 0, 132}, {.spacing = 6})),
      lock_(AddPicture(AddCardButton(
                           root_, {kSize.x - 88, 192, 88, 88}, "Lock",
                           [this, &home] { home.Start(ConceptDetailLockLoad(card_)); }, UiSound::Decide),
                       {20, 8, 48, 48})) {
  AddLabel(*lock_.node().parent(), {0, 58, 0, 24}, "ロック", {.size = theme::kSmall, .font = Font::Bold});
  for (int pip = 0; pip < rules::kTopConceptLevel; ++pip)
    pips_.push_back(&AddPicture(root_, {kRight + pip * 32, 44, 30, 30}));
  AddRangeGrid({kRight, 132, 148, 148});
  AddSection(root_, {0, 320, 0, 28}, "効果");
  AddSection(root_, {0, 434, 0, 28}, "覚醒ボーナス");
}

void ConceptSheet::AddRangeGrid(Area area) {
  Node& grid = AddGroup(AddPanel(root_, area, PanelStyle::Inset), "RangeGrid", {7, 7, -7, -7});
  // Adding 2 makes up for the gap that the last cell does not need: n cells of pitch - 2 with n -
  // 1 gaps of 2 between them fill the width exactly.
  const float pitch = (WidgetOf(grid).size().x + 2) / kRangeGridSide;
  for (int cell = 0; cell < kRangeGridSide * kRangeGridSide; ++cell) {
    // Cells are numbered row by row, the remainder giving the column and the quotient the row. The
    // cell numbers of a range preview index the same vector.
    const Vec2 corner = Vec2(cell % kRangeGridSide, cell / kRangeGridSide) * pitch;
    grid_.push_back(&AddShape(grid, {corner.x, corner.y, pitch - 2, pitch - 2}, kIdleCell, 2));
  }
  // The player's mark leaves the colour of its cell in view.
  AddIcon(*grid_[kPlayerCell], {-7, -7, pitch + 12, pitch + 12}, Icon::Up, theme::kNight);
}

void ConceptSheet::Show(ConceptRef shown) {
  card_ = std::move(shown);
  const Data& data = services_.data;
  picture_.Show(services_.assets, card_->concept_id, card_->mp);
  title_.SetText(data.concept_title(card_->concept_id));
  explain_.SetText(data.concept_explain(card_->concept_id, card_->lv));
  kind_.SetText(kKindTexts.at(std::to_underlying(card_->type)));
  uses_.SetText(card_->mp == 0 ? "使用回数：--" : fmt::format("使用回数：{}", card_->mp));
  // Counting starts at 0, so a card of level 3 lights pips 0, 1 and 2.
  for (int level = 0; Image * pip : pips_)
    pip->sprite = services_.assets.Ui(level++ < card_->lv ? "pip_on" : "pip_off");
  ShowLock();
  ShowRange();
  ShowBonuses();
}

void ConceptSheet::ShowLock() { lock_.sprite = services_.assets.Ui(card_->locked != 0 ? "lock" : "unlock"); }

void ConceptSheet::ShowRange() {
  const RangePreview preview = CheckConcept(card_->concept_id, card_->lv);
  range_.SetText("範囲：" + preview.text);
  // The boxes are kept from card to card, so the colours of the last range must go before the new
  // ones are set.
  for (Box* cell : grid_) cell->color = kIdleCell;
  for (const int cell : preview.cells) grid_[cell]->color = preview.color;
}

void ConceptSheet::ShowBonuses() {
  bonuses_.DestroyChildren();
  const MasterRow& texts = services_.data.concept_row(card_->concept_id);
  for (int level = 2; level <= rules::kTopConceptLevel; ++level) {
    Node& row = AddPanel(bonuses_, {0, 0, kSize.x, 40}, PanelStyle::Inset, "Bonus");
    AddBadge(row, {10, 6, 60, 28}, fmt::format("Lv.{}", level), theme::kViolet);
    // The bonus texts must lie in adjacent columns in order of level: level 2 reads Awakening2
    // itself, level 3 the column after it.
    AddLabel(row, {82, 2, -10, -2}, texts.at(ConceptColumn::Awakening2 + level - 2), kFact);
    // Added last, so that it dims the badge and the text alike. At level 3 the rows for 2 and 3
    // stay clear and higher ones are dimmed.
    if (card_->lv < level) AddShape(row, {}, theme::kNight.WithAlpha(0.55f), 10);
  }
}

// The card is a parameter, so the reply is applied to the one that was tapped even if Show has
// replaced `card_` during the wait.
Routine ConceptSheet::ConceptDetailLockLoad(ConceptRef card) {
  const int lock = card->locked == 0 ? 1 : 0;
  if (!IsNotRefused(co_await services_.dialogs.Exchange(services_.data.requests.concept_lock(card->id, lock)))) {
    services_.dialogs.ErrorDialog();
    co_return;
  }
  card->locked = lock;
  ShowLock();
  if (on_lock) on_lock();
}

}  // namespace cd::collection
