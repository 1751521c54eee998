// Paying with gems, souls and stamina. Each payment throws a `Refusal` when the player is short.
#pragma once

#include "content/catalog/catalog.h"
#include "server/player.h"

namespace cd::server {

/// Free gems go first.
void SpendGems(Player& player, int amount);
void SpendPaidGems(Player& player, int amount);
void SpendSouls(Player& player, int amount);

int StaminaCap(const content::Catalog& catalog, const Player& player);
/// Credits a point for every five minutes since the last one, up to the cap. A full bar keeps its clock at `now`, so
/// that the first point after spending takes the whole five minutes.
void SettleStamina(const content::Catalog& catalog, Player& player, Time now);
void SpendStamina(const content::Catalog& catalog, Player& player, Time now, int amount);

}  // namespace cd::server
