// A scrolling grid of the player's concepts.
#pragma once

#include <deque>

#include "collection/cards/shared_panels.h"
#include "ui/list_button.h"

namespace cd::collection {

struct ConceptCell {
  /// The party mark, or else the lock of a locked card.
  void ShowMarks(bool in_party) const;
  /// A cell that cannot be tapped can still be held.
  void SetState(bool lit, bool tappable) const;

  ConceptRef card;
  Button& button;
  ListButton& row;
  home::ConceptIcon icon;
  Node& new_mark;
  Node& party_mark;
  /// The place of the card in a choice; hidden at first.
  Text& badge;
  Node& select_frame;
};

class ConceptList : Screen {
 public:
  using CardHandler = std::function<void(const ConceptRef& card)>;

  static constexpr Area kCellArea{0, 0, 118, 138};

  /// `view` comes from `AddConceptGrid`.
  ConceptList(SharedPanels& shared, ScrollView& view);
  /// The button then shows the order and opens the menu.
  void BindSortButton(Button& button, Action rebuild);

  /// Also abandons a build.
  void Clear();
  /// Adds a cell for every owned concept in the chosen order, over as many frames as it takes, and hands each to
  /// `dress`. A build that gets to its end uses up the marks on new cards.
  void Build(std::function<void(const ConceptCell&)> dress, Action then = {});
  const ConceptCell& AddCell(ConceptRef card);
  /// Puts the tutorial's pointer on the cells that `wanted` picks; the hand points at the first of them alone.
  void PointAt(const std::function<bool(const ConceptField&)>& wanted) const;

  Node& content() const { return view_.content(); }
  /// Those made so far.
  const std::deque<ConceptCell>& cells() const { return cells_; }
  const std::vector<ConceptRef>& concepts_sorted() const { return concepts_sorted_; }

  CardHandler on_tap;
  /// What a tap on a cell sounds; set before the first build.
  UiSound tap_sound = UiSound::Select;
  /// Redraws the screen after a card was locked or unlocked in the detail view that a hold opens.
  Action on_lock;
  /// Replaces that detail view.
  CardHandler on_hold;

 private:
  Routine BuildLoad(std::function<void(const ConceptCell&)> dress, Action then);

  ScrollView& view_;
  /// Says so when the player owns no concept.
  Text& empty_note_;
  Button* sort_button_ = nullptr;
  std::deque<ConceptCell> cells_;
  std::vector<ConceptRef> concepts_sorted_;
  RoutineHandle build_;
};

ScrollView& AddConceptGrid(Parent parent, Area area);
Button& AddSortButton(Parent parent, Vec2 corner);

/// Like "所持概念　37/55".
std::string OwnedCountText(const Data& data);
bool InAnyParty(const Data& data, const ConceptField& card);

}  // namespace cd::collection
