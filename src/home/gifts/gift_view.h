// The layout of the present box and of the select ticket's choice.
#pragma once

#include "home/gifts/gift_item.h"
#include "home/home_controller.h"
#include "home/widgets/concept_icon.h"
#include "home/widgets/figure_view.h"
#include "home/widgets/page_dots.h"
#include "ui/carousel.h"

namespace cd::home {

// Holds references to nodes of the scene, so it must not be used after they are destroyed.
struct GiftBoxView {
  Node& root;
  ScrollView& list;
  Node& empty_note;
  Button& take_all;
};
GiftBoxView BuildGiftBoxView(HomeController& home, Action take_all);
void AddGiftRow(Node& list, Services& services, const GiftItem& gift, Action select);

// AddTicketCard makes its cells this wide and SelectTicket passes the same value to ReadyContent;
// the two must agree for positions to match the cards.
inline constexpr float kTicketCellWidth = 380;

struct TicketActions {
  Action back;
  Action concept_detail;
  Action character_detail;
  Action confirm;
};

struct TicketView {
  Node& root;
  SelectScrollList& carousel;
  PageDots dots;
  /// Shown while the carousel rests.
  Node& controls;
  // Names the resident who comes with the chosen card; empty until SetGiftTicketList first runs.
  Text& resident;
  Modal concept_detail;
  ConceptCard card;
  Text& effect;
  CharacterReveal character;
};
TicketView BuildTicketView(HomeController& home, int choices, const TicketActions& actions);
void AddTicketCard(SelectScrollList& carousel, Services& services, int concept_id);

}  // namespace cd::home
