// The present box: its list, and the taking of presents one by one or in bulk.
#pragma once

#include "home/gifts/gift_view.h"
#include "home/gifts/select_ticket.h"

namespace cd::home {

class GiftBox {
 public:
  /// `badge` shows how many presents there are.
  GiftBox(HomeController& home, Text& badge);

  /// Fetches the box, and with `set_list` opens it.
  Routine Fetch(bool set_list);
  /// Opens the box as it was last fetched.
  void Gift();

 private:
  Routine GiftSetLoad();
  void GiftSelect(const GiftItem& gift);
  Routine GiftGetLoad(GiftItem gift);
  void GiftGetAllDialog();
  Routine GiftGetAll(std::vector<GiftItem> gifts);
  /// Takes one present of a bulk run and gives its lines of the report; none when it was not taken.
  Task<std::optional<std::string>> GiftGetAllLoad(GiftItem gift);
  /// The character that the present brings and the player does not own yet, or 0.
  int NewCharacterOf(const GiftItem& gift) const;
  void MarkAsNew(const GiftItem& gift, const Reply& reply, bool with_character);

  HomeController& home_;
  Services& services_;
  std::vector<GiftItem>& gifts_;
  Text& badge_;
  GiftBoxView view_;
  SelectTicket ticket_;
  CharacterReveal reveal_;
  RoutineHandle building_;
};

}  // namespace cd::home
