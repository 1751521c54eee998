// An entry of the present box, as read from the server's list.
#pragma once

#include <vector>

#include "data/json_tree.h"
#include "data/master_tables.h"
#include "rules/account.h"

namespace cd::home {

enum class GiftType { None, FreeGem, ChargeGem, Soul, GoldSoul, BlackSoul, Item, Concept, Character };

struct GiftItem {
  bool is_ticket() const { return type == GiftType::Item && gift_id == rules::kSelectTicketItem; }

  int sqno = 0;  ///< Larger is newer.
  std::string title;
  std::string explain;
  /// `None` also for a concept or a character that the tables lack.
  GiftType type = GiftType::None;
  /// An amount, or the id of an item, a concept or a character.
  std::int64_t gift_id = 0;
  int count = 0;  ///< Of an item.
};

/// The newest first. Throws `ReplyError`.
std::vector<GiftItem> ReadGifts(const JsonTree& reply, const MasterTables& tables);
/// A concept's uses per quest before any awakening.
int BaseUses(const MasterTables& tables, int concept_id);

}  // namespace cd::home
