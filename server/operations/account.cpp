#include "server/calendar.h"
#include "server/operations/operations.h"
#include "server/purse.h"
#include "server/secrets.h"

namespace cd::server {

Player NewPlayer(const content::Catalog& catalog, Time now) {
  Player player{.stamina = catalog.StaminaCap(1), .stamina_tick = now};
  player.AddCharacter(kGuestCharacter, now);
  for (const content::PresentEntry& entry : catalog.presents.welcome) player.AddGift(entry.present);
  return player;
}

Json GetUser(const Call& call, Player& player) {
  // The settled stamina follows from the stored one at any time, so looking at it need not write.
  Player settled = player;
  SettleStamina(call.catalog, settled, call.now);
  return {{"soul", player.soul},
          {"rank", call.catalog.RankAt(player.experience)},
          {"experience", player.experience},
          {"g_soul", 0},
          {"b_soul", 0},
          {"free_gem", player.free_gem},
          {"charge_gem", player.charge_gem},
          {"stamina", settled.stamina},
          {"extension", player.extension},
          {"usedatetime", DateTimeText(settled.stamina_tick)}};
}

Json SetFacebookId(const Call& call, Player& player) {
  // "0" is what a login without an identity reports; like the empty text, it must never find an account.
  const std::string& id = call.form.Text("facebookid");
  player.facebook_hash = id == "0" ? "" : call.links.Hash(id);
  return {{"transferId", std::to_string(player.id)}};
}

Json RecoveryStamina(const Call& call, Player& player) {
  SpendGems(player, call.rules.prices.refill_gems);
  SettleStamina(call.catalog, player, call.now);
  player.stamina += StaminaCap(call.catalog, player);
  return {{"stamina", player.stamina}};
}

Json ExtendStorage(const Call& call, Player& player) {
  SpendGems(player, call.rules.prices.extension_gems);
  return {{"extension", ++player.extension}};
}

}  // namespace cd::server
