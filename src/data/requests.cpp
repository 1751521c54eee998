/*
 * Builds the HTTP requests for the game server. All builders but `maintenance_check` go through
 * `Post`, which writes the fields as a JSON object, and `post_request`, which turns that object
 * into form fields and adds address, user agent and secret. `PostAsPlayer` comes ahead of these
 * two and puts in the player's id. The secret is read from the save while a request is built, so a
 * new one has to be saved before that.
 */
#include "data/requests.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "data/json_tree.h"
#include "data/save_keys.h"
#include "data/version_check.h"
#include "engine/core/text.h"
#include "rules/headers.h"
#include "rules/version.h"

namespace cd {
namespace {

using Json = nlohmann::ordered_json;
using std::to_string;

constexpr char kOs[] = "Android";
/// The game server turns away a game older than it accepts, by this name and the version after it.
constexpr char kGameName[] = "ConceptDungeon/";
constexpr char kConceptId[] = "conceptId";
// `EVP_Digest` is not told the size of the buffer, so this must be the full MD5 length.
constexpr std::size_t kMd5Bytes = 16;

/// The keys of a JSON object must differ, so the ids are numbered; `post_request` takes the numbers off again.
Form NumberedConceptIds(std::span<const int> card_ids) {
  Form fields;
  // Ids 7 and 9 become "conceptId0": "7" and "conceptId1": "9"; the size is taken before the new
  // field is added.
  for (const int id : card_ids) fields.emplace_back(kConceptId + to_string(fields.size()), to_string(id));
  return fields;
}

}  // namespace

// Keeps references only, so both objects must outlive this one.
Requests::Requests(const Time& time, Platform& platform) : time_(time), platform_(platform) {}

HttpRequest Requests::init_user(std::string_view udid, std::string_view name) const {
  // A registration asked again after its reply was lost goes with the same secret, for which the server answers with
  // the account that it opened then.
  if (!platform_.save.Exists(save_device_secret)) KeepNewDeviceSecret();
  // Goes through `Post` and not `PostAsPlayer`, so no "viewerId" is sent.
  return Post("init_user", {{"udid", std::string(udid)}, {"name", std::string(name)}, {"os", kOs}});
}

HttpRequest Requests::get_user() const { return PostAsPlayer("get_user"); }

HttpRequest Requests::set_facebookid(std::string_view facebook_id) const {
  return PostAsPlayer("set_facebookid", {{"facebookid", std::string(facebook_id)}});
}

HttpRequest Requests::req_transfer(std::string_view facebook_id) const {
  // Unlike `init_user`, this draws a secret even where the save holds one, and the request built
  // next already carries it.
  KeepNewDeviceSecret();
  return Post("req_transfer", {{"facebookid", std::string(facebook_id)}, {"os", kOs}});
}

HttpRequest Requests::recovery_stamina() const { return PostAsPlayer("recovery_stamina"); }

HttpRequest Requests::extend_storage() const { return PostAsPlayer("extend_storage"); }

HttpRequest Requests::get_information() const { return Post("get_information"); }

HttpRequest Requests::get_version() const { return Post("get_version"); }

HttpRequest Requests::maintenance_check() const {
  // The stamp only defeats caches.
  const std::string stamp = FormatDateTime(time_.LocalNow(), "yyyyMMddHHmmss");
  return {.url = platform_.settings.resource_host + "/check/maintenance.txt?t=" + stamp};
}

HttpRequest Requests::get_dungeon_group_list() const { return Post("get_dungeon_group_list"); }

HttpRequest Requests::get_quest_list(int group_id) const {
  return Post("get_quest_list", {{"groupid", to_string(group_id)}});
}

HttpRequest Requests::clear_dungeon_list() const { return PostAsPlayer("clear_dungeon_list"); }

HttpRequest Requests::quest_start(int quest_id) const {
  return PostAsPlayer("quest_start", {{"id", to_string(quest_id)}});
}

HttpRequest Requests::quest_results(int quest_id, int item_num, int concept_num, std::int64_t soul) const {
  return PostAsPlayer("quest_results", {{"id", to_string(quest_id)},
                                        {"item_num", to_string(item_num)},
                                        {"concept_num", to_string(concept_num)},
                                        {"soul", to_string(soul)}});
}

HttpRequest Requests::revive() const { return PostAsPlayer("revive"); }

HttpRequest Requests::get_login_bonus() const { return PostAsPlayer("get_login_bonus"); }

HttpRequest Requests::get_present() const { return PostAsPlayer("get_present"); }

HttpRequest Requests::get_gift_list() const { return PostAsPlayer("get_gift_list"); }

HttpRequest Requests::get_gift(int sqno) const { return PostAsPlayer("get_gift", {{"sqno", to_string(sqno)}}); }

HttpRequest Requests::get_item_list() const { return PostAsPlayer("get_item_list"); }

HttpRequest Requests::use_item(int item_id, int count) const {
  return PostAsPlayer("use_item", {{"itemId", to_string(item_id)}, {"count", to_string(count)}});
}

HttpRequest Requests::use_gift_ticket(int item_id, int count, int cid) const {
  // The same operation as in `use_item`; the added "conceptId" tells the two apart.
  return PostAsPlayer("use_item",
                      {{"itemId", to_string(item_id)}, {"count", to_string(count)}, {kConceptId, to_string(cid)}});
}

HttpRequest Requests::get_character_list() const { return PostAsPlayer("get_character_list"); }

HttpRequest Requests::character_levelup(int character_id, std::int64_t soul, int g_soul, int b_soul) const {
  return PostAsPlayer("character_levelup", {{"characterId", to_string(character_id)},
                                            {"soul", to_string(soul)},
                                            {"g_soul", to_string(g_soul)},
                                            {"b_soul", to_string(b_soul)}});
}

HttpRequest Requests::get_concept_list() const { return PostAsPlayer("get_concept_list"); }

HttpRequest Requests::concept_lock(int destination_id, int lock) const {
  return PostAsPlayer("concept_lock", {{"id", to_string(destination_id)}, {"lock", to_string(lock)}});
}

HttpRequest Requests::concept_awake(int destination_id, int material_id) const {
  return PostAsPlayer("concept_awake",
                      {{"destinationId", to_string(destination_id)}, {"materialId", to_string(material_id)}});
}

HttpRequest Requests::concept_sale(std::span<const int> card_ids) const {
  Form fields = NumberedConceptIds(card_ids);
  // The closing 0 has the bare key, which cannot clash with the numbered ones. Ids 7 and 9 are
  // sent as conceptId=7, conceptId=9, conceptId=0; an empty list leaves just the 0.
  fields.emplace_back(kConceptId, "0");
  return PostAsPlayer("concept_sale", std::move(fields));
}

HttpRequest Requests::concept_trade(std::span<const int> card_ids) const {
  return PostAsPlayer("concept_trade", NumberedConceptIds(card_ids));
}

HttpRequest Requests::get_party() const { return PostAsPlayer("get_party"); }

HttpRequest Requests::set_party(int party_id, std::string_view party) const {
  return PostAsPlayer("set_party", {{"party", std::string(party)}, {"partyId", to_string(party_id)}});
}

HttpRequest Requests::get_gacha_list() const { return Post("get_gacha_list"); }

HttpRequest Requests::gacha(int gacha_id) const { return PostAsPlayer("gacha", {{"gachaId", to_string(gacha_id)}}); }

HttpRequest Requests::gacha_turn(int gacha_id) const {
  return PostAsPlayer("gacha_turn", {{"gachaId", to_string(gacha_id)}});
}

HttpRequest Requests::post_request(std::string_view json) const {
  const Json request = Json::parse(json);
  Form form;
  // `ordered_json` keeps the order of insertion, so the form has the fields in the order in which
  // they were written. `get_ref` throws if the text is no object.
  for (const auto& [key, value] : request.get_ref<const Json::object_t&>()) {
    // A `Form` may repeat a key, unlike the object, so the numbered ids can share one name here.
    // `get` throws for a value that is no text, such as a bare 5.
    form.emplace_back(key.contains(kConceptId) ? kConceptId : key, value.get<std::string>());
  }
  // With app version 1.2.3 the user agent is "ConceptDungeon/1.2.3".
  HttpRequest post{.url = platform_.settings.game_server,
                   .form = std::move(form),
                   .user_agent = kGameName + VersionCheck(platform_.device).GetAppVersion()};
  // In a header, so that the fields stay as the server has always read them.
  if (const auto secret = platform_.save.Load<std::string>(save_device_secret)) {
    post.headers.emplace_back(rules::kSecretHeader, std::string(rules::kSecretScheme) + *secret);
  }
  return post;
}

bool Requests::VersionEqual(std::string_view lowest) const {
  // Despite the name, a newer app passes as well: 1.3.0 against a lowest of 1.2.9 gives true. No
  // value means that the texts could not be compared, which is kept apart from "too old".
  const std::optional<bool> new_enough = rules::IsAtLeast(VersionCheck(platform_.device).GetAppVersion(), lowest);
  if (!new_enough) throw ReplyError("a version is not three numbers");
  return *new_enough;
}

std::string Requests::StoreUrl() const { return platform_.settings.store_url; }

HttpRequest Requests::Post(std::string_view uri, const Form& fields) const {
  // Some values come from outside the game, so the text is written by the library, which escapes them.
  Json request = {{"uri", uri}};
  // Assigning to a key that is there replaces its value, so of several fields with one name just
  // the last would remain.
  for (const auto& [key, value] : fields) request[key] = value;
  // Bytes that are not valid UTF-8 become the replacement character; by default `dump` would throw
  // on them.
  return post_request(request.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace));
}

HttpRequest Requests::PostAsPlayer(std::string_view uri, Form fields) const {
  // Comes before `Post`, which leads to the loading of the secret for the header.
  if (!platform_.save.Exists(save_device_secret)) KeepNewDeviceSecret();
  // Put at the front, so the form starts with "uri", then "viewerId". With none saved, the field
  // still goes out, with an empty text.
  fields.emplace(fields.begin(), "viewerId", platform_.save.Load<std::string>(save_viewer_id).value_or(""));
  return Post(uri, fields);
}

// Const in spite of the write, since the save is reached through a reference and no member
// changes.
void Requests::KeepNewDeviceSecret() const {
  SaveStore& save = platform_.save;
  // A secret that the server holds and the save has lost would shut this device out of its account.
  save.Transaction([&] { save.Save(save_device_secret, DrawDeviceSecret()); }, SaveStore::Reach::Disk);
}

std::string DrawDeviceSecret() { return SecureHex(rules::kSecretBytes); }

std::string GetMd5(std::string_view text) {
  std::array<unsigned char, kMd5Bytes> digest{};
  // One call does the whole digest, and 1 is its sign of success. The null pointers stand for a
  // length that is not wanted and for the default engine.
  if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  // Two digits for each byte, so 5 gives "05" and the result has 32 characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace cd
