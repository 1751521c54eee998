/*
 * Turns the server's list of presents into GiftItem records, sorted newest first, with titles
 * ready for display. ReadGifts runs ReadGift on each entry, which finds the kind, checks the id
 * against the tables and then has TitleOf word it. The exception for a malformed value passes
 * through ReadGifts, so one such entry fails the whole list.
 */
#include "home/gifts/gift_item.h"

#include "engine/core/text.h"

namespace cd::home {
namespace {

/// An entry is of the first kind whose key it has.
constexpr std::pair<std::string_view, GiftType> kKindKeys[] = {
    {"free_gem", GiftType::FreeGem},  {"charge_gem", GiftType::ChargeGem},  {"soul", GiftType::Soul},
    {"g_soul", GiftType::GoldSoul},   {"b_soul", GiftType::BlackSoul},      {"itemId", GiftType::Item},
    {"conceptId", GiftType::Concept}, {"characterId", GiftType::Character},
};

std::string TitleOf(const GiftItem& gift, const MasterTables& tables) {
  switch (gift.type) {
    case GiftType::FreeGem:
    case GiftType::ChargeGem: return fmt::format("スカルジェム　{}個", gift.gift_id);
    case GiftType::Soul: return fmt::format("{}ソウル", gift.gift_id);
    case GiftType::GoldSoul: return fmt::format("ゴールドソウル　{}個", gift.gift_id);
    case GiftType::BlackSoul: return fmt::format("ブラックソウル　{}個", gift.gift_id);
    case GiftType::Item: return gift.is_ticket() ? fmt::format("セレクトチケット {}個", gift.count) : "";
    case GiftType::Concept: return tables.concept_title(static_cast<int>(gift.gift_id));
    case GiftType::Character: return tables.chara_name(static_cast<int>(gift.gift_id));
    case GiftType::None: return {};
  }
  // Falling out of the switch is undefined behaviour, so a new GiftType needs its own case above.
  std::unreachable();
}

GiftItem ReadGift(const JsonTree& entry, const MasterTables& tables) {
  GiftItem gift{.sqno = entry["sqno"].Int(), .explain = entry["txt"].Text()};
  for (const auto& [key, type] : kKindKeys) {
    // An entry with none of the keys keeps type None and id 0, and so gets an empty title.
    if (!entry.Has(key)) continue;
    const std::optional<std::int64_t> value = ParseInt64(entry[key].ToString());
    if (!value) throw ReplyError("a present's value is no integer");
    gift.type = type;
    gift.gift_id = *value;
    break;
  }
  if (gift.type == GiftType::Item) gift.count = entry.Has("count") ? get_json_int(entry["count"]) : 1;
  if (gift.type == GiftType::Concept || gift.type == GiftType::Character) {
    const MasterTable& table = gift.type == GiftType::Concept ? tables.concept_data : tables.chara_data;
    // Ids count from 1: a table of 300 rows accepts 1 to 300. The check must precede TitleOf,
    // which narrows the id to int and looks it up.
    if (gift.gift_id < 1 || gift.gift_id > std::ssize(table)) gift.type = GiftType::None;
  }
  gift.title = TitleOf(gift, tables);
  return gift;
}

}  // namespace

std::vector<GiftItem> ReadGifts(const JsonTree& reply, const MasterTables& tables) {
  std::vector<GiftItem> gifts;
  for (const JsonTree& entry : reply.Items()) gifts.push_back(ReadGift(entry, tables));
  // GiftGetAll relies on this order and reverses it to take the oldest first.
  std::ranges::sort(gifts, std::greater(), &GiftItem::sqno);
  return gifts;
}

int BaseUses(const MasterTables& tables, int concept_id) {
  return ParseInt(tables.concept_row(concept_id).at(ConceptColumn::Uses)).value_or(0);
}

}  // namespace cd::home
