#include "server/service.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "rules/paid_requests.h"
#include "rules/version.h"

namespace cd::server {

struct PlayerOperation {
  std::string_view uri;
  Json (*run)(const Call&, Player&);
};

namespace {

/// Nine or ten digits: as many as the game's number for it holds.
constexpr std::int64_t kLowestPlayerId = 100'000'000;
constexpr std::int64_t kHighestPlayerId = std::numeric_limits<std::int32_t>::max();

constexpr auto kPlayerOperations = std::to_array<PlayerOperation>({
    {"get_user", GetUser},
    {"set_facebookid", SetFacebookId},
    {"recovery_stamina", RecoveryStamina},
    {"extend_storage", ExtendStorage},
    {"clear_dungeon_list", ClearDungeonList},
    {"quest_start", QuestStart},
    {"quest_results", QuestResults},
    {"revive", Revive},
    {"get_login_bonus", GetLoginBonus},
    {"get_present", GetPresent},
    {"get_gift_list", GetGiftList},
    {"get_gift", GetGift},
    {"get_item_list", GetItemList},
    {"use_item", UseItem},
    {"get_character_list", GetCharacterList},
    {"character_levelup", CharacterLevelup},
    {"get_party", GetParty},
    {"set_party", SetParty},
    {"get_concept_list", GetConceptList},
    {"concept_lock", ConceptLock},
    {"concept_awake", ConceptAwake},
    {"concept_sale", ConceptSale},
    {"concept_trade", ConceptTrade},
    {"gacha_turn", GachaTurn},
    {"gacha", Gacha},
});

/// The player keeps the replies of so many requests with a key: far more than a game sends before it hears back.
constexpr std::size_t kKeptReplies = 48;
/// And of no more bytes than these, unless the latest alone is larger. Every request of the player reads and writes
/// the row whole, under the lock that all requests share, so a row of many large replies slowed every player's
/// requests.
constexpr std::size_t kKeptReplyBytes = 64U << 10;
/// Past the replies, so many more keys are refused, in a few kilobytes of the row. The game sends a key again only
/// until it is answered, and makes a new one for each other request, so only a copy of a request kept from that far
/// back could be carried out twice.
constexpr std::size_t kSpentKeys = 64;
constexpr std::size_t kLongestKey = 64;

/// Printable ASCII, and no longer than the longest.
bool IsKey(std::string_view key) {
  return key.size() <= kLongestKey && std::ranges::all_of(key, [](char each) { return each > ' ' && each <= '~'; });
}

std::size_t Bytes(const KeptReply& kept) { return kept.key.size() + kept.digest.size() + kept.reply.size(); }

/// Lets go of the oldest replies past the count or the bytes, but never of the latest, which is the one sent again,
/// and keeps their keys as far back as the count of spent keys.
void TrimKeptReplies(Player& player) {
  std::vector<KeptReply>& kept = player.kept_replies;
  std::size_t bytes = 0;
  for (const KeptReply& each : kept) bytes += Bytes(each);
  auto first = kept.begin();
  while (kept.end() - first > 1 &&
         (static_cast<std::size_t>(kept.end() - first) > kKeptReplies || bytes > kKeptReplyBytes)) {
    bytes -= Bytes(*first);
    player.spent_keys.push_back(std::move(first++->key));
  }
  kept.erase(kept.begin(), first);
  std::vector<std::string>& spent = player.spent_keys;
  if (spent.size() > kSpentKeys) spent.erase(spent.begin(), spent.end() - kSpentKeys);
}

/// Carries out a request that pays or spends once under its key: the same key again gets the reply that was given,
/// and pays nothing, or status 409 once that reply has been let go. A refusal undoes the operation and keeps nothing,
/// so a request that was refused is tried afresh. Any other request pays nothing however often it comes, so its key
/// is not kept; refusing it instead would turn a request that can do no harm into an error for the player.
Json AnswerOnce(const PlayerOperation& operation, const Call& call, RequestKey key, Player& player) {
  if (key.key.empty() || !rules::PaysOrSpends(operation.uri)) return operation.run(call, player);
  if (!IsKey(key.key)) throw Refusal(HttpStatus::BadRequest, "the request key is not one");
  if (std::ranges::count(player.spent_keys, key.key) > 0) {
    throw Refusal(HttpStatus::Conflict, "the request was carried out long ago");
  }
  const std::string digest = RequestDigest(key.request);
  const auto kept = std::ranges::find(player.kept_replies, key.key, &KeptReply::key);
  if (kept != player.kept_replies.end()) {
    if (kept->digest != digest) throw Refusal(HttpStatus::Conflict, "the request key belongs to another request");
    return Json::parse(kept->reply);
  }
  Json reply = operation.run(call, player);
  player.kept_replies.push_back({std::string(key.key), digest, reply.dump()});
  TrimKeptReplies(player);
  return reply;
}

constexpr std::size_t kVersionParts = 3;

/// Three whole numbers joined by dots: the only form in which the game can read the lowest version.
void CheckLowestVersion(std::string_view version) {
  std::string_view rest = version;
  bool sound = true;
  for (std::size_t part = 0; sound && part < kVersionParts; ++part) {
    if (part > 0) {
      sound = rest.starts_with('.');
      rest.remove_prefix(sound ? 1 : 0);
    }
    // A sign would pass here, but the game reads a part as digits alone.
    int number = 0;
    const auto [stop, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    sound = sound && error == std::errc{} && !rest.starts_with('-');
    rest.remove_prefix(static_cast<std::size_t>(stop - rest.data()));
  }
  if (!sound || !rest.empty()) {
    throw std::runtime_error("the lowest version must be three numbers such as 1.0.0, not \"" + std::string(version) +
                             "\"");
  }
}

constexpr double kSecondsPerMinute = 60;

std::optional<CallerBudgets> AccountBudgets(int per_minute) {
  if (per_minute == 0) return std::nullopt;
  return CallerBudgets({.burst = static_cast<double>(per_minute), .per_second = per_minute / kSecondsPerMinute});
}

}  // namespace

Service::Service(const content::Catalog& catalog, Store& store, const ServerOptions& options)
    : catalog_(catalog),
      store_(store),
      clock_(options.clock),
      steady_clock_(options.steady_clock),
      maintenance_(options.maintenance),
      lottery_(catalog, options.seed),
      accounts_(AccountBudgets(options.accounts_per_minute)),
      lowest_version_(options.lowest_version),
      rules_(options.rules) {
  CheckLowestVersion(lowest_version_);
}

Reply Service::Answer(std::string_view form_text, const Sender& sender, std::string_view key) {
  const std::scoped_lock lock(mutex_);
  try {
    const Form form(ParseFields(form_text));
    // A game gives up on either before it asks, so only what bypasses its checks gets here.
    if (maintenance_) throw Refusal(HttpStatus::Unavailable, "closed for maintenance");
    // A version that cannot be read is too old to be served.
    const std::string_view version = sender.game_version;
    const bool outdated = !version.empty() && !rules::IsAtLeast(version, lowest_version_).value_or(false);
    if (outdated && form.Text("uri") != "get_version") throw Refusal(HttpStatus::Forbidden, "the game is too old");
    const Call call{form, catalog_, rules_, lottery_, Now(), store_.links()};
    return {HttpStatus::Ok, Run(call, sender, {key, form_text}).dump()};
  } catch (const Refusal& refusal) {
    return {refusal.status(), refusal.what()};
  } catch (const DiskFull& full) {
    // The game shows it as any failed request; the path is for whoever keeps the server.
    fmt::print(stderr, "{}\n", full.what());
    const Refusal refusal(HttpStatus::InsufficientStorage, "the server's disk is full");
    return {refusal.status(), refusal.what()};
  }
}

int Service::RegisterPlayer(std::string_view device_secret) {
  const std::scoped_lock lock(mutex_);
  return OpenAccount(Now(), device_secret, std::nullopt);
}

void Service::SetLowestVersion(std::string version) {
  CheckLowestVersion(version);
  const std::scoped_lock lock(mutex_);
  lowest_version_ = std::move(version);
}

Json Service::Run(const Call& call, const Sender& sender, RequestKey key) {
  const std::string& uri = call.form.Text("uri");
  if (uri == "get_version") return {{"version", lowest_version_}};
  if (uri == "get_information") return {{"path", kNewsPath}};
  if (uri == "init_user") return {{"viewerId", OpenAccount(call.now, sender.device_secret, sender.caller)}};
  if (uri == "req_transfer") return Transfer(call.form, sender.device_secret);
  if (uri == "get_dungeon_group_list") return GetDungeonGroupList(call);
  if (uri == "get_quest_list") return GetQuestList(call);
  if (uri == "get_gacha_list") return GetGachaList(call);

  const auto* operation = std::ranges::find(kPlayerOperations, uri, &PlayerOperation::uri);
  if (operation == kPlayerOperations.end()) throw Refusal(HttpStatus::NotFound, "no such operation");
  return RunForPlayer(*operation, call, sender, key);
}

Json Service::RunForPlayer(const PlayerOperation& operation, const Call& call, const Sender& sender, RequestKey key) {
  const int id = call.form.Count("viewerId");
  const std::string presented = sender.device_secret.empty() ? "" : SecretHash(sender.device_secret);
  // Only the hash is read until it proves the request, so that turning one away costs the same for every id.
  const std::optional<std::string> stored = store_.DeviceHash(id);
  const bool proven = stored && !stored->empty() && !presented.empty() && SameHash(*stored, presented);
  if (!proven) ClaimOrTurnAway(id, stored, presented, sender.caller);
  Json reply;
  store_.Update(id, [&](Player& player) { reply = AnswerOnce(operation, call, key, player); });
  return reply;
}

void Service::ClaimOrTurnAway(int id, const std::optional<std::string>& stored, const std::string& presented,
                              std::string_view caller) {
  // Whoever names an account that has no secret yet takes it, so a guess costs as much as a refusal. Once the
  // caller's budget is spent, the answer is the same for every id, whether it exists, has a secret or has none.
  if (!refusals_.Take(caller, steady_clock_())) throw Refusal(HttpStatus::TooManyRequests, "too many refused requests");
  // The claim is kept on its own, so that it stands whatever the operation answers.
  const bool unclaimed = stored && stored->empty() && !presented.empty();
  if (!unclaimed || !store_.Claim(id, presented)) {
    throw Refusal(HttpStatus::Unauthorized, "the secret does not speak for the account");
  }
}

int Service::OpenAccount(Time now, std::string_view device_secret, std::optional<std::string_view> caller) {
  if (device_secret.empty()) throw Refusal(HttpStatus::BadRequest, "no device secret");
  const std::string hash = SecretHash(device_secret);
  // The device draws its secret before it registers, so a registration whose reply was lost comes again with it.
  if (const std::optional<int> held = store_.FindDevice(hash)) return *held;
  if (caller && accounts_ && !accounts_->Take(*caller, steady_clock_())) {
    throw Refusal(HttpStatus::TooManyRequests, "too many new accounts");
  }
  Player player = NewPlayer(catalog_, now);
  player.device_hash = hash;
  do {
    player.id = static_cast<int>(SecureNumber(kLowestPlayerId, kHighestPlayerId));
  } while (!store_.Insert(player));
  return player.id;
}

Json Service::Transfer(const Form& form, std::string_view device_secret) {
  if (device_secret.empty()) throw Refusal(HttpStatus::BadRequest, "no device secret");
  // A link is 128 random bits, which no caller guesses however often it asks, so every take-over is looked up: a
  // flood of wrong ones must not keep a player from moving to a new device.
  const std::optional<int> id = store_.FindLinked(form.Text("facebookid"));
  if (!id) throw Refusal(Result::Invalid);
  store_.Update(*id, [&](Player& player) { player.device_hash = SecretHash(device_secret); });
  return {{"viewerId", *id}};
}

Time Service::Now() const { return std::chrono::floor<std::chrono::seconds>(clock_()); }

}  // namespace cd::server
