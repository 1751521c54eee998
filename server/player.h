// All that the server remembers about one account.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/catalog/economy.h"
#include "rules/account.h"
#include "rules/levels.h"
#include "rules/rules.h"

namespace cd::server {

using Time = std::chrono::sys_seconds;

inline constexpr int kGuestCharacter = 1;
using rules::kPartyCount;
using rules::kPartySlots;

/// One owned copy of a concept.
struct Card {
  int id = 0;
  int concept_id = 0;
  /// The card's level less one.
  int awakenings = 0;
  bool locked = false;
  Time obtained;
};

struct Character {
  int id = 0;
  std::int64_t experience = 0;
  Time obtained;
};

struct Party {
  int leader = kGuestCharacter;
  /// Card ids; 0 is an empty slot.
  std::array<int, kPartySlots> cards{};
};

/// An entry of the present box.
struct Gift {
  int sqno = 0;
  content::Present present;
};

/// A request with a key that was carried out, and the reply that it was given, for the same request sent again.
struct KeptReply {
  std::string key;
  /// The SHA-256 of the request as it was sent, see `RequestDigest`: the key stands for no other.
  std::string digest;
  std::string reply;
};

struct Player {
  int id = 0;
  /// The hash of the social id that the account is linked to, see `LinkKey`; empty while it is not linked.
  std::string facebook_hash;
  /// The hash of the secret of the device that may speak for the account; see secrets.h. Empty for an account made
  /// before devices had secrets, until its first request. The store keeps it beside the state, not in it.
  std::string device_hash;

  /// The rank follows from it, see `Catalog::RankAt`.
  std::int64_t experience = 0;
  std::int64_t soul = 0;
  int free_gem = 0;
  int charge_gem = 0;
  int stamina = 0;
  /// When the last stamina point was credited.
  Time stamina_tick;
  int extension = 0;

  std::vector<Card> cards;
  std::vector<Character> characters;
  std::array<Party, kPartyCount> parties;
  std::set<int> cleared_quests;
  std::vector<Gift> gifts;
  /// How often each draw has been paid for.
  std::map<int, int> draw_counts;
  int last_card_id = 0;
  int last_sqno = 0;

  /// The local date of the last login bonus, see `DateText`.
  std::string bonus_date;
  /// The local date on which a visiting resident last left gems.
  std::string visit_gems_date;
  /// The quest started last; 0 before the first.
  int started_quest = 0;
  /// A resident may have come back with the player and has left no present yet.
  bool visit_unpaid = false;
  /// The ticket entry that was taken from the box and is about to be spent; 0 for none.
  int ticket_in_hand = 0;

  // The game sends these requests again when a reply is lost, so their outcomes are kept.
  std::string quest_reply;
  std::string tutorial_draw_reply;
  int last_ticket_concept = 0;
  /// Of the latest requests that paid or spent, the latest last.
  std::vector<KeptReply> kept_replies;
  /// The keys of those before them, whose replies were let go, the latest last: none is carried out again.
  std::vector<std::string> spent_keys;

  /// Adds a level-1 copy. The reference lasts until the cards change.
  Card& AddCard(int concept_id, Time now = {});
  /// Gives the character that is already owned, if it is.
  Character& AddCharacter(int character_id, Time now = {});
  void AddGift(content::Present present);

  /// Each gives null for something that the player does not own.
  Card* FindCard(int card_id);
  Character* FindCharacter(int character_id);

  bool InParty(int card_id) const;
  int CardCapacity(const rules::Storage& storage) const;
  /// Whether `count` more cards fit.
  bool HasRoomFor(const rules::Storage& storage, int count) const;
};

/// The form in which a player is stored. It leaves out the id, the link and the device's hash, which the store looks
/// players up by.
std::string Encode(const Player& player);
Player Decode(const std::string& text);

}  // namespace cd::server
