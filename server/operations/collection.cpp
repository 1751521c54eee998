/*
 * Carries out the requests about a player's characters, parties and cards: each operation reads
 * the form, checks it against the Player and changes that Player in place. Cards that are given up
 * leave through Consume, whose checks keep locked cards and party members from being lost.
 * Awakening, sale and trade take cards away before their last checks are made, so they count on
 * the caller dropping the changed Player when a Refusal is thrown.
 */
#include <algorithm>
#include <set>

#include <fmt/ranges.h>

#include "server/calendar.h"
#include "server/operations/operations.h"
#include "server/purse.h"

namespace cd::server {
namespace {

/// Takes away a card that is neither locked nor in a party.
Card Consume(Player& player, int card_id) {
  // A card id that is named twice in one request is refused the second time, because the first
  // pass has already erased it.
  const Card* found = player.FindCard(card_id);
  if (!found || found->locked || player.InParty(card_id)) throw Refusal(Result::Invalid);
  // Copied before the erase, after which `found` no longer points at this card.
  const Card card = *found;
  std::erase_if(player.cards, [&](const Card& each) { return each.id == card_id; });
  return card;
}

int ConsumeForRarity(const Call& call, Player& player, int card_id) {
  return call.catalog.Concept(Consume(player, card_id).concept_id).rarity;
}

// The leader must be an owned character, and a slot holds either 0 for empty or an owned card that
// no other slot holds. Slots 7,0,0 can pass, while 7,7,0 cannot.
bool CanForm(Player& player, const Party& party) {
  return player.FindCharacter(party.leader) && std::ranges::all_of(party.cards, [&](int card) {
           return card == 0 || (player.FindCard(card) && std::ranges::count(party.cards, card) == 1);
         });
}

}  // namespace

Json GetCharacterList(const Call&, Player& player) {
  Json characters = Json::array();
  for (const Character& character : player.characters) {
    characters.push_back({{"characterId", character.id},
                          {"experience", character.experience},
                          {"desire", 0},
                          {"special", "1,0,0,0,0,0"},
                          {"datetime", DateTimeText(character.obtained)}});
  }
  return characters;
}

Json CharacterLevelup(const Call& call, Player& player) {
  Character* character = player.FindCharacter(call.form.Count("characterId"));
  const int souls = call.form.Count("soul");
  // Refused with a status, so that a game that does not read the reply cannot take it for a success.
  if (!character || souls > player.soul || character->experience + souls > rules::kTopExperience) {
    throw Refusal(HttpStatus::Conflict, "the level cannot be raised");
  }
  // One soul buys one point of experience: spending 300 of 500 souls takes a character from 200 to
  // 500. Reaching the top exactly is still accepted.
  player.soul -= souls;
  character->experience += souls;
  return Accepted();
}

Json GetParty(const Call&, Player& player) {
  Json parties = Json::array();
  for (const Party& party : player.parties) {
    parties.push_back(fmt::format("{},{}", party.leader, fmt::join(party.cards, ",")));
  }
  return parties;
}

Json SetParty(const Call& call, Player& player) {
  // Parties are numbered from 1, so party 1 lies at index 0, and a 0 must be refused before the
  // subtraction below.
  const int number = call.form.Count("partyId", kPartyCount);
  const std::vector<int> members = call.form.CountList("party");
  if (number == 0 || members.size() != 1 + kPartySlots) throw Refusal(HttpStatus::BadRequest, "malformed party");
  Party party{.leader = members.front()};
  // Needs the size check above, as it writes one slot for each number after the leader.
  std::copy(members.begin() + 1, members.end(), party.cards.begin());
  if (!CanForm(player, party)) throw Refusal(Result::Invalid);
  player.parties[number - 1] = party;
  return Accepted();
}

Json GetConceptList(const Call& call, Player& player) {
  Json cards = Json::array();
  for (const Card& card : player.cards) cards.push_back(DescribeCard(call.catalog, card));
  return cards;
}

Json ConceptLock(const Call& call, Player& player) {
  Card* card = player.FindCard(call.form.Count("id"));
  if (!card) throw Refusal(HttpStatus::NotFound, "no such card");
  card->locked = call.form.Count("lock", 1) == 1;
  return Accepted();
}

// The material goes first and the destination is looked up afterwards, since the erase can move
// the other cards. This also refuses a card used on itself: it is no longer found. If the top
// level were 5, a card with 3 awakenings could take one more, and one with 4 could not.
Json ConceptAwake(const Call& call, Player& player) {
  const int destination_id = call.form.Count("destinationId");
  const Card material = Consume(player, call.form.Count("materialId"));
  Card* destination = player.FindCard(destination_id);
  if (!destination || destination->concept_id != material.concept_id ||
      destination->awakenings + 1 >= rules::kTopConceptLevel) {
    throw Refusal(Result::Invalid);
  }
  ++destination->awakenings;
  return Accepted();
}

Json ConceptSale(const Call& call, Player& player) {
  std::vector<int> cards = call.form.Counts("conceptId");
  // One closing 0 is dropped, so 12,15,0 sells two cards.
  if (!cards.empty() && cards.back() == 0) cards.pop_back();
  if (cards.empty() || cards.size() > rules::kMostSoldAtOnce) throw Refusal(Result::Invalid);
  for (const int card : cards)
    player.soul += rules::OfRarity(call.rules.prices.sale_souls, ConsumeForRarity(call, player, card));
  return Accepted();
}

Json ConceptTrade(const Call& call, Player& player) {
  const std::vector<int> cards = call.form.Counts("conceptId");
  std::set<int> rarities;
  for (const int card : cards) rarities.insert(ConsumeForRarity(call, player, card));
  if (cards.size() != rules::kTradeCards || rarities.size() != 1) throw Refusal(Result::Invalid);

  const rules::Prices& prices = call.rules.prices;
  // Only valid after the check above, which leaves exactly one rarity in the set. Price and chance
  // both go by the rarity handed in: cards of rarity 3 pay the price for 3 even when the result
  // rises to 4.
  int rarity = *rarities.begin();
  SpendSouls(player, rules::OfRarity(prices.trade_souls, rarity));
  if (rarity < rules::kTopRarity && call.lottery.Percent(rules::OfRarity(prices.trade_rise_percent, rarity))) ++rarity;
  return GrantConcept(call, player, call.lottery.Concept(rarity, Residents::Included));
}

}  // namespace cd::server
