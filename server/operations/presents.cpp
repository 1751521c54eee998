#include <algorithm>

#include "rules/account.h"
#include "server/calendar.h"
#include "server/operations/operations.h"

namespace cd::server {
namespace {

using content::Present;
using content::PresentKind;

/// The keys that say what a present is.
Json DescribePresent(const Present& present) {
  switch (present.kind) {
    case PresentKind::FreeGems: return {{"free_gem", present.value}};
    case PresentKind::PaidGems: return {{"charge_gem", present.value}};
    case PresentKind::Souls: return {{"soul", present.value}};
    case PresentKind::Ticket: return {{"itemId", rules::kSelectTicketItem}, {"count", present.value}};
    case PresentKind::Concept: return {{"conceptId", present.value}};
  }
  std::unreachable();
}

std::vector<Gift>::iterator FindGift(Player& player, int sqno) {
  const auto gift = std::ranges::find(player.gifts, sqno, &Gift::sqno);
  if (gift == player.gifts.end()) throw Refusal(Result::Invalid);
  return gift;
}

}  // namespace

Json GetLoginBonus(const Call& call, Player& player) {
  const std::string today = DateText(call.now);
  // A later date than today's means that a clock ran ahead, now or then. Taking today's date without paying keeps
  // a clock set back from paying twice, and one that was set right from keeping the bonus away until that date.
  if (today <= player.bonus_date) {
    player.bonus_date = today;
    return Json::object();
  }
  player.bonus_date = today;
  const int gems = call.lottery.Present(call.catalog.presents.login).value;
  player.free_gem += gems;
  return {{"loginbonus", gems}};
}

Json GetPresent(const Call& call, Player& player) {
  if (!std::exchange(player.visit_unpaid, false)) return Json::object();
  const std::string today = DateText(call.now);
  const bool gems_given = player.visit_gems_date == today;
  const Present& present =
      call.lottery.Present(gems_given ? call.catalog.presents.visit_again : call.catalog.presents.visit);
  if (present.kind == PresentKind::FreeGems) player.visit_gems_date = today;
  player.AddGift(present);
  return {{"gift", DescribePresent(present)}};
}

Json GetGiftList(const Call&, Player& player) {
  Json entries = Json::array();
  for (const Gift& gift : player.gifts) {
    Json entry = {{"sqno", gift.sqno}, {"txt", gift.present.note}};
    entry.update(DescribePresent(gift.present));
    entries.push_back(entry);
  }
  return entries;
}

Json GetGift(const Call& call, Player& player) {
  const auto gift = FindGift(player, call.form.Count("sqno"));
  const int value = gift->present.value;
  Json reply = Accepted();
  switch (gift->present.kind) {
    case PresentKind::FreeGems: player.free_gem += value; break;
    case PresentKind::PaidGems: player.charge_gem += value; break;
    case PresentKind::Souls: player.soul += value; break;
    case PresentKind::Concept: {
      // What does not fit waits in the box.
      if (!player.HasRoomFor(call.rules.storage, 1)) throw Refusal(Result::StorageFull);
      const Json granted = GrantConcept(call, player, value);
      reply["concept"] = granted["concept"];
      reply["character"] = {{"characterId", granted["character"]}};
      break;
    }
    case PresentKind::Ticket:
      // The game has no screen for items, so a ticket stays in the box until it is spent.
      player.ticket_in_hand = gift->sqno;
      return reply;
  }
  player.gifts.erase(gift);
  return reply;
}

Json GetItemList(const Call&, Player& player) {
  Json items = Json::array();
  for (const Gift& gift : player.gifts) {
    if (gift.present.kind == PresentKind::Ticket) items.push_back(DescribePresent(gift.present));
  }
  return items;
}

Json UseItem(const Call& call, Player& player) {
  if (call.form.Count("itemId") != rules::kSelectTicketItem || call.form.Count("count") != 1)
    throw Refusal(Result::Invalid);
  const int concept_id = call.form.Count("conceptId");
  if (std::ranges::count(rules::kTicketConcepts, concept_id) == 0) throw Refusal(Result::Invalid);
  content::Present exchanged = call.catalog.presents.ticket.front().present;
  exchanged.value = concept_id;

  // The game takes a ticket before each exchange, so without one in hand this can only be a repeat.
  if (player.ticket_in_hand != 0) {
    const auto ticket = FindGift(player, std::exchange(player.ticket_in_hand, 0));
    if (--ticket->present.value <= 0) player.gifts.erase(ticket);
    player.AddGift(std::move(exchanged));
    player.last_ticket_concept = concept_id;
  } else if (concept_id != player.last_ticket_concept) {
    throw Refusal(Result::Invalid);
  }
  return {{"itemId", rules::kSelectTicketItem}};
}

}  // namespace cd::server
