/*
 * Shows the player's concepts as a grid of cells that is built over several frames. Build sorts
 * the cards and starts a routine, which adds a cell for each card, lets the caller dress it, and
 * at the end uses up the marks on new cards and runs the follow-up. Build only appends, so a list
 * that is already filled needs Clear first. Taps and holds go through callbacks that the owner can
 * replace.
 */
#include "collection/cards/concept_list.h"

#include "data/lists.h"
#include "home/menu/gem_services.h"
#include "ui/card_labels.h"

namespace cd::collection {

// The mark of the party takes precedence: a locked card that is in the party shows no lock.
void ConceptCell::ShowMarks(bool in_party) const {
  party_mark.SetActive(in_party);
  icon.lock.SetActive(!in_party && card->locked == 1);
}

void ConceptCell::SetState(bool lit, bool tappable) const {
  row.SetOnOff(lit);
  button.SetInteractable(tappable);
  button.SetShaded(tappable);
}

ConceptList::ConceptList(SharedPanels& shared, ScrollView& view)
    : Screen(shared),
      view_(view),
      // Below the first row, which the party editor gives to its remove entry.
      empty_note_(AddLabel(view.node(), {16, ConceptList::kCellArea.h + 24, -16, 64},
                           "所持している概念はありません。\nガチャで概念を手に入れましょう。",
                           {.color = theme::kMutedText, .outlined = true})) {
  empty_note_.node().SetActive(false);
  // Reads on_lock when the card is held, not now, so the owner may set it after construction.
  on_hold = [this](const ConceptRef& card) { shared_.details.ConceptDetail(card, on_lock); };
}

void ConceptList::BindSortButton(Button& button, Action rebuild) {
  sort_button_ = &button;
  button.on_click = [this, rebuild] { shared_.sort.SortMenu(rebuild); };
}

void ConceptList::Clear() {
  // The routine must stop first, or it would go on adding cells to the emptied list.
  build_.Stop();
  cells_.clear();
  view_.Clear();
  empty_note_.node().SetActive(false);
}

void ConceptList::Build(std::function<void(const ConceptCell&)> dress, Action then) {
  const ConceptSortOrder order = shared_.sort.order();
  // Kept in a member because the routine walks it across frames, after this call has returned.
  concepts_sorted_ = ConceptSort(data_.concepts, order);
  empty_note_.node().SetActive(concepts_sorted_.empty());
  if (sort_button_) sort_button_->label()->SetText(fmt::format("{} {}", Glyph(Icon::Sort), sort_type_string(order)));
  build_ = home_.Start(BuildLoad(std::move(dress), std::move(then)));
}

// Takes its callbacks by value, since they must last through every pause of the routine.
Routine ConceptList::BuildLoad(std::function<void(const ConceptCell&)> dress, Action then) {
  const std::vector<int> new_cards = data_.get_concept_new();
  data_.SetCheckFrame();
  for (const ConceptRef& card : concepts_sorted_) {
    // Waits before adding the next cell, so a long list spreads its cost over frames.
    if (data_.CheckFrame() || data_.FrameFull()) co_await NextFrame();
    const ConceptCell& cell = AddCell(card);
    cell.new_mark.SetActive(Holds(new_cards, card->id));
    dress(cell);
  }
  // Reached only when every cell is there: a build stopped halfway leaves the marks for the next
  // one.
  data_.save().Delete(save_concept_new);
  if (then) then();
}

const ConceptCell& ConceptList::AddCell(ConceptRef card) {
  Button& button = AddCardButton(content(), kCellArea, fmt::format("Concept{}", card->id), {}, tap_sound);
  const home::ConceptIcon icon = home::AddConceptIcon(button, {9, 8, 100, 100}, services_.assets);
  icon.Show(services_.assets, card.get());
  // The full width keeps names of seven letters at their size; longer ones are narrowed, not made smaller.
  Text& title = AddLabel(button, {0, 109, 0, 26}, data_.concept_title(card->concept_id), {.size = theme::kSmall});
  // The title stays on one line and is narrowed to the cell's width less 8.
  title.format.wrap = false;
  NarrowToFit(title, title.widget().size().x - 8);
  AddLabel(button, {36, 8, 46, 22}, fmt::format("{}{}", Glyph(Icon::Star), card->rare),
           {.size = 17, .font = Font::Bold, .color = theme::kPaleGold, .outlined = true});

  // The row's number is the count of cells before this one is added, so the first gets 0. The
  // handler looks up on_tap at the time of the tap.
  auto& row = button.node().Add<ListButton>(static_cast<int>(cells_.size()), [this, card](int) { on_tap(card); });
  row.parts = icon.parts();
  row.parts.push_back(&title);
  button.node().Add<LongPressButton>([this, card] { on_hold(card); });

  // The card is moved only here, after the handlers above have taken their copies.
  const ConceptCell& cell = cells_.emplace_back(
      std::move(card), button, row, icon, AddBadge(button, {70, -2, 50, 22}, "NEW").node(),
      AddBadge(button, {22, 44, 74, 26}, "編成中", theme::kBlue).node(),
      AddBadge(button, {39, 36, 40, 40}, {}, theme::kAmber), AddHighlight(button, {}, theme::kCyan).node());
  // Every mark starts hidden; the build, the dressing callback or ShowMarks turns on those that
  // apply.
  for (Node* mark : {&cell.new_mark, &cell.party_mark, &cell.badge.node(), &cell.select_frame}) mark->SetActive(false);
  cell.badge.format.size = theme::kLarge;
  return cell;
}

// Points at each wanted cell, but only the first that PointAtRow accepts gets the hand. If it
// returns false for one, the hand is still offered to the next.
void ConceptList::PointAt(const std::function<bool(const ConceptField&)>& wanted) const {
  bool with_hand = true;
  for (const ConceptCell& cell : cells_) {
    if (wanted(*cell.card) && PointAtRow(view_, cell.button.node().name, services_.assets, with_hand)) {
      with_hand = false;
    }
  }
}

ScrollView& AddConceptGrid(Parent parent, Area area) { return AddScrollGrid(parent, area, 4, 8); }

Button& AddSortButton(Parent parent, Vec2 corner) {
  return AddButton(parent, {corner.x, corner.y, 200, 48}, {}, {}, {.style = ButtonStyle::Secondary, .name = "Sort"});
}

std::string OwnedCountText(const Data& data) {
  return fmt::format("所持概念　{}/{}", data.concepts.size(), home::StorageLimit(data));
}

bool InAnyParty(const Data& data, const ConceptField& card) { return Holds(data.get_party_list(), card.id); }

}  // namespace cd::collection
