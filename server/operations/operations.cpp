/*
 * Builds the reply parts that several operations share and adds a won concept to the player.
 */
#include "server/operations/operations.h"

#include "server/calendar.h"

namespace cd::server {

Json Accepted() { return {{"result", Result::Accepted}}; }

Json DescribeCard(const content::Catalog& catalog, const Card& card) {
  return {{"id", card.id},
          {"conceptId", card.concept_id},
          {"rare", catalog.Concept(card.concept_id).rarity},
          {"lock", card.locked ? 1 : 0},
          {"strengthenCount", card.awakenings},
          {"datetime", DateTimeText(card.obtained)}};
}

Json GrantConcept(const Call& call, Player& player, int concept_id) {
  // 0 means that no character comes along. An owned character is left as it is by AddCharacter,
  // but the reply still names it.
  const int character = call.catalog.Concept(concept_id).character;
  if (character != 0) player.AddCharacter(character, call.now);
  return {{"concept", DescribeCard(call.catalog, player.AddCard(concept_id, call.now))}, {"character", character}};
}

}  // namespace cd::server
