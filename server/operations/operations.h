// The operations that the game can ask for, as plain functions named like their "uri". docs/server.md lists them.
#pragma once

#include <nlohmann/json.hpp>

#include "content/catalog/catalog.h"
#include "rules/rules.h"
#include "server/form.h"
#include "server/lottery.h"
#include "server/player.h"
#include "server/secrets.h"

namespace cd::server {

using Json = nlohmann::ordered_json;

/// What an operation works with, besides the player.
struct Call {
  const Form& form;
  const content::Catalog& catalog;
  const rules::Rules& rules;
  Lottery& lottery;
  Time now;
  const LinkKey& links;
};

/// {"result": 200}
Json Accepted();
Json DescribeCard(const content::Catalog& catalog, const Card& card);
/// Adds a copy of the concept and the character that comes with it, and gives {"concept", "character"}.
Json GrantConcept(const Call& call, Player& player, int concept_id);

// account.cpp
Player NewPlayer(const content::Catalog& catalog, Time now);
Json GetUser(const Call& call, Player& player);
Json SetFacebookId(const Call& call, Player& player);
Json RecoveryStamina(const Call& call, Player& player);
Json ExtendStorage(const Call& call, Player& player);

// quests.cpp
Json GetDungeonGroupList(const Call& call);
Json GetQuestList(const Call& call);
Json ClearDungeonList(const Call& call, Player& player);
Json QuestStart(const Call& call, Player& player);
Json QuestResults(const Call& call, Player& player);
Json Revive(const Call& call, Player& player);

// presents.cpp
Json GetLoginBonus(const Call& call, Player& player);
Json GetPresent(const Call& call, Player& player);
Json GetGiftList(const Call& call, Player& player);
Json GetGift(const Call& call, Player& player);
Json GetItemList(const Call& call, Player& player);
Json UseItem(const Call& call, Player& player);

// collection.cpp
Json GetCharacterList(const Call& call, Player& player);
Json CharacterLevelup(const Call& call, Player& player);
Json GetParty(const Call& call, Player& player);
Json SetParty(const Call& call, Player& player);
Json GetConceptList(const Call& call, Player& player);
Json ConceptLock(const Call& call, Player& player);
Json ConceptAwake(const Call& call, Player& player);
Json ConceptSale(const Call& call, Player& player);
Json ConceptTrade(const Call& call, Player& player);

// draws.cpp
Json GetGachaList(const Call& call);
Json GachaTurn(const Call& call, Player& player);
Json Gacha(const Call& call, Player& player);

}  // namespace cd::server
