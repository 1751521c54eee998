// The three screens of the exchange tab, each a list of all owned concepts.
#pragma once

#include "collection/cards/concept_list.h"

namespace cd::collection {

class CardScreen : protected Screen {
 public:
  virtual ~CardScreen() = default;

  virtual void Open();

 protected:
  /// `footer_height` is kept free below the list.
  CardScreen(SharedPanels& shared, Node& menu, std::string name, std::string title, float footer_height);

  /// Shows a cell's marks and state.
  virtual void Dress(const ConceptCell& cell) const = 0;
  virtual void Reload();

  Node& root_;
  ConceptList list_;

 private:
  void ListSort();

  Node& menu_;
  Text& owned_count_;
};

/// Only for looking: a tap opens the detail view.
class CollectionScreen : public CardScreen {
 public:
  CollectionScreen(SharedPanels& shared, Node& menu);

 private:
  void Dress(const ConceptCell& cell) const override { cell.ShowMarks(InAnyParty(data_, *cell.card)); }
};

/// A screen on which some cards are picked to be given up. Locked cards and those in a party cannot be.
class PickScreen : public CardScreen {
 public:
  void Open() override;

 protected:
  struct Setup {
    std::string name;
    std::string title;
    std::string souls_caption;
    std::string confirm_text;
    ButtonStyle confirm_style = ButtonStyle::Primary;
    int limit;
    TutorialHint hint;
    std::vector<std::string> hint_lines;
  };
  /// What the present choice costs or brings; it can be confirmed when that is not 0.
  struct Quote {
    std::int64_t souls;
    Color color;
  };

  PickScreen(SharedPanels& shared, Node& menu, Setup setup);

  virtual Quote GetQuote() const = 0;
  virtual bool FitsChoice(const ConceptField& /*card*/) const { return true; }
  virtual void Confirm() = 0;

  std::vector<int> select_ids() const;

  /// In the order in which they were picked.
  std::vector<ConceptRef> chosen_;

 private:
  void Select(const ConceptRef& card);
  void Dress(const ConceptCell& cell) const override;
  void Reload() override;

  Setup setup_;
  Node& footer_;
  Text& count_;
  Text& souls_;
  Button& confirm_;
};

/// Five concepts of one rarity, and some souls, become a new one.
class TraderScreen : public PickScreen {
 public:
  TraderScreen(SharedPanels& shared, Node& menu);

 private:
  Quote GetQuote() const override;
  bool FitsChoice(const ConceptField& card) const override { return chosen_.empty() || chosen_[0]->rare == card.rare; }
  void Confirm() override;
  Routine ConceptTraderLoad();
};

class SaleScreen : public PickScreen {
 public:
  SaleScreen(SharedPanels& shared, Node& menu);

 private:
  Quote GetQuote() const override;
  void Confirm() override;
  Routine ConceptSaleLoad();
};

}  // namespace cd::collection
