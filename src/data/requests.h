// One builder for each operation of the game server, named like the operation. A builder sends nothing: what it
// returns goes to `ServerClient`.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/time.h"
#include "platform/platform.h"

namespace cd {

class Requests {
 public:
  Requests(const Time& time, Platform& platform);

  // The account. Every request carries the device's secret, if it has one; a new account and one taken over get a
  // new secret, and one made before devices had secrets gets its first with its first request.
  HttpRequest init_user(std::string_view udid, std::string_view name) const;
  HttpRequest get_user() const;
  /// The empty text removes the link.
  HttpRequest set_facebookid(std::string_view facebook_id) const;
  HttpRequest req_transfer(std::string_view facebook_id) const;
  HttpRequest recovery_stamina() const;
  HttpRequest extend_storage() const;

  // The service.
  HttpRequest get_information() const;
  HttpRequest get_version() const;
  /// A GET whose body is an integer: anything but 0 means maintenance.
  HttpRequest maintenance_check() const;

  // Quests.
  HttpRequest get_dungeon_group_list() const;
  HttpRequest get_quest_list(int group_id) const;
  HttpRequest clear_dungeon_list() const;
  HttpRequest quest_start(int quest_id) const;
  HttpRequest quest_results(int quest_id, int item_num, int concept_num, std::int64_t soul) const;
  HttpRequest revive() const;

  // Presents and items.
  HttpRequest get_login_bonus() const;
  HttpRequest get_present() const;
  HttpRequest get_gift_list() const;
  HttpRequest get_gift(int sqno) const;
  HttpRequest get_item_list() const;
  HttpRequest use_item(int item_id, int count) const;
  HttpRequest use_gift_ticket(int item_id, int count, int cid) const;

  // The collection. A card is named by its server id.
  HttpRequest get_character_list() const;
  HttpRequest character_levelup(int character_id, std::int64_t soul, int g_soul, int b_soul) const;
  HttpRequest get_concept_list() const;
  HttpRequest concept_lock(int destination_id, int lock) const;
  HttpRequest concept_awake(int destination_id, int material_id) const;
  HttpRequest concept_sale(std::span<const int> card_ids) const;
  HttpRequest concept_trade(std::span<const int> card_ids) const;
  HttpRequest get_party() const;
  /// `party_id` counts from 1.
  HttpRequest set_party(int party_id, std::string_view party) const;

  // Draws.
  HttpRequest get_gacha_list() const;
  HttpRequest gacha(int gacha_id) const;
  /// Its reply is a bare integer; send it with `ServerClient::SendDirect`.
  HttpRequest gacha_turn(int gacha_id) const;

  /// The form post of a JSON object of texts. Every key that contains "conceptId" is sent under that very name.
  /// Throws nlohmann::json::exception for any other text.
  HttpRequest post_request(std::string_view json) const;

  /// False if this app is older than `lowest`. Throws `ReplyError` if a part that is compared is no number.
  bool VersionEqual(std::string_view lowest) const;
  std::string StoreUrl() const;

 private:
  HttpRequest Post(std::string_view uri, const Form& fields = {}) const;
  /// With the saved "viewerId" ahead of `fields`.
  HttpRequest PostAsPlayer(std::string_view uri, Form fields = {}) const;
  /// Draws a device secret and keeps it in the save, in place of any before it.
  void KeepNewDeviceSecret() const;

  const Time& time_;
  Platform& platform_;
};

/// 128 bits from the system's secure source, as the server expects a device secret.
std::string DrawDeviceSecret();

/// The MD5 digest in lowercase hexadecimal.
std::string GetMd5(std::string_view text);

}  // namespace cd
