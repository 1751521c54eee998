/*
 * Takes payments out of a player's balances, checking each balance before lowering it, so that a
 * refusal leaves gems and souls untouched.
 */
#include "server/purse.h"

#include <algorithm>

#include "rules/account.h"
#include "server/form.h"

namespace cd::server {

void SpendGems(Player& player, int amount) {
  const int free = std::min(player.free_gem, amount);
  // Comes before the free gems are taken because it may throw: with 30 free and 50 paid, a price
  // of 60 takes 30 of each.
  SpendPaidGems(player, amount - free);
  player.free_gem -= free;
}

void SpendPaidGems(Player& player, int amount) {
  if (player.charge_gem < amount) throw Refusal(Result::GemsShort);
  player.charge_gem -= amount;
}

void SpendSouls(Player& player, int amount) {
  if (player.soul < amount) throw Refusal(Result::SoulsShort);
  player.soul -= amount;
}

int StaminaCap(const content::Catalog& catalog, const Player& player) {
  return catalog.StaminaCap(catalog.RankAt(player.experience));
}

void SettleStamina(const content::Catalog& catalog, Player& player, Time now) {
  const std::int64_t missing = StaminaCap(catalog, player) - player.stamina;
  // The machine's clock may have been set back.
  player.stamina_tick = std::min(player.stamina_tick, now);
  const std::int64_t due = (now - player.stamina_tick) / rules::kStaminaInterval;
  // A bar above the cap gains nothing and loses nothing.
  player.stamina += static_cast<int>(std::clamp<std::int64_t>(missing, 0, due));
  // After 12 minutes with 5 points missing, 2 are credited and the tick moves 10 minutes, so the
  // remainder still counts.
  player.stamina_tick = due >= missing ? now : player.stamina_tick + due * rules::kStaminaInterval;
}

void SpendStamina(const content::Catalog& catalog, Player& player, Time now, int amount) {
  SettleStamina(catalog, player, now);
  if (player.stamina < amount) throw Refusal(Result::StaminaShort);
  player.stamina -= amount;
}

}  // namespace cd::server
