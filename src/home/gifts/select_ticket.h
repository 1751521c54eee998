// The exchange of a select ticket for one of five concepts, each of which brings a resident.
#pragma once

#include "home/gifts/gift_view.h"

namespace cd::home {

class SelectTicket {
 public:
  explicit SelectTicket(HomeController& home);

  /// Opens the choice for the box's entry `sqno`.
  void GiftSelectTicket(int sqno);

 private:
  Routine GiftSelectDeleteWait();
  void SetGiftTicketList(int position);
  void GiftConceptDetail();
  void GiftCharacterDetail();
  void GiftConceptConfirm();
  /// Takes the ticket, and then spends it.
  Routine GiftSelectTicketLoad();
  Routine GiftSelectTicketLoad2();

  HomeController& home_;
  Services& services_;
  TicketView view_;
  int sqno_ = 0;
  int now_id_ = 0;
};

}  // namespace cd::home
