/*
 * Finds and adds what a player owns, and turns a whole Player into JSON text and back. Encode and
 * Decode work through the conversions defined ahead of them, which nest: a Player's lists are
 * stored by way of Card, Character, Party, Gift and KeptReply. A field that is missing from its
 * type's list is not stored, and the listed names are the stored keys.
 */
#include "server/player.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/secrets.h"

template <>
struct nlohmann::adl_serializer<cd::server::Time> {
  // Written as a bare count and read back as seconds, so a Time has to count in seconds for the
  // two to agree.
  static void to_json(json& out, cd::server::Time time) { out = time.time_since_epoch().count(); }
  static void from_json(const json& in, cd::server::Time& time) {
    time = cd::server::Time(std::chrono::seconds(in.get<std::int64_t>()));
  }
};

namespace cd::content {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Present, kind, value, note)

}  // namespace cd::content

namespace cd::server {

// Unlike the Player's own list, these need each key to be present: reading throws when one is
// missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Card, id, concept_id, awakenings, locked, obtained)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Character, id, experience, obtained)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Party, leader, cards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Gift, sqno, present)

void to_json(nlohmann::json& out, const KeptReply& kept) {
  out = {{"key", kept.key}, {"digest", kept.digest}, {"reply", kept.reply}};
}

// Accounts stored before digests kept the whole request.
void from_json(const nlohmann::json& in, KeptReply& kept) {
  kept.key = in.at("key");
  kept.digest =
      in.contains("digest") ? in["digest"].get<std::string>() : RequestDigest(in.at("request").get<std::string>());
  kept.reply = in.at("reply");
}

// Accounts stored before a field existed read it as a new account has it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, experience, soul, free_gem, charge_gem, stamina, stamina_tick,
                                                extension, cards, characters, parties, cleared_quests, gifts,
                                                draw_counts, last_card_id, last_sqno, bonus_date, visit_gems_date,
                                                started_quest, visit_unpaid, ticket_in_hand, quest_reply,
                                                tutorial_draw_reply, last_ticket_concept, kept_replies, spent_keys)

Card& Player::AddCard(int concept_id, Time now) {
  // Ids only go up, so the id of a card that was given up does not come back for another. Use the
  // reference before the list changes again.
  return cards.emplace_back(Card{.id = ++last_card_id, .concept_id = concept_id, .obtained = now});
}

// A character already owned is returned untouched, with its experience and date kept.
Character& Player::AddCharacter(int character_id, Time now) {
  if (Character* owned = FindCharacter(character_id)) return *owned;
  return characters.emplace_back(Character{.id = character_id, .obtained = now});
}

// Numbers are not used again after a gift is erased, so a remembered sqno such as ticket_in_hand
// cannot come to mean a newer gift.
void Player::AddGift(content::Present present) { gifts.push_back({++last_sqno, std::move(present)}); }

Card* Player::FindCard(int card_id) {
  const auto card = std::ranges::find(cards, card_id, &Card::id);
  return card == cards.end() ? nullptr : &*card;
}

Character* Player::FindCharacter(int character_id) {
  const auto character = std::ranges::find(characters, character_id, &Character::id);
  return character == characters.end() ? nullptr : &*character;
}

// Looks through all parties. Empty slots hold 0, so ask with a real card's id.
bool Player::InParty(int card_id) const {
  return std::ranges::any_of(parties, [&](const Party& party) { return std::ranges::count(party.cards, card_id) > 0; });
}

int Player::CardCapacity(const rules::Storage& storage) const { return rules::CardCapacity(storage, extension); }

// Filling the storage exactly is allowed: with 98 cards and a capacity of 100, 2 more fit and 3 do
// not.
bool Player::HasRoomFor(const rules::Storage& storage, int count) const {
  return std::ssize(cards) + count <= CardCapacity(storage);
}

std::string Encode(const Player& player) { return nlohmann::json(player).dump(); }

// Text that is not valid JSON makes the parse throw instead of giving an empty player.
Player Decode(const std::string& text) { return nlohmann::json::parse(text).get<Player>(); }

}  // namespace cd::server
