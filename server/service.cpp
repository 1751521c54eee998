#include "server/service.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <random>
#include <stdexcept>
#include <string_view>

namespace cd::server {
namespace {

struct PlayerOperation {
  std::string_view uri;
  Json (*run)(const Call&, Player&);
};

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

/// As the game compares them: major, minor and patch, and nothing after.
constexpr std::size_t kVersionParts = 3;

/// What is missing or not a number counts as 0.
std::array<int, kVersionParts> VersionParts(std::string_view version) {
  std::array<int, kVersionParts> parts{};
  for (int& part : parts) {
    const std::size_t dot = std::min(version.find('.'), version.size());
    std::from_chars(version.data(), version.data() + dot, part);
    version.remove_prefix(std::min(dot + 1, version.size()));
  }
  return parts;
}

/// Three whole numbers joined by dots: the only form in which the game can read the lowest version.
void CheckLowestVersion(std::string_view version) {
  std::string_view rest = version;
  bool sound = true;
  for (std::size_t part = 0; sound && part < kVersionParts; ++part) {
    if (part > 0) {
      sound = rest.starts_with('.');
      rest.remove_prefix(sound ? 1 : 0);
    }
    int number = 0;
    const auto [stop, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    sound = sound && error == std::errc{};
    rest.remove_prefix(static_cast<std::size_t>(stop - rest.data()));
  }
  if (!sound || !rest.empty()) {
    throw std::runtime_error("the lowest version must be three numbers such as 1.0.0, not \"" + std::string(version) +
                             "\"");
  }
}

std::uint64_t FreshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace

Service::Service(const content::Catalog& catalog, Store& store, const ServerOptions& options)
    : catalog_(catalog),
      store_(store),
      clock_(options.clock),
      maintenance_(options.maintenance),
      lottery_(catalog, options.seed ? *options.seed : FreshSeed()),
      lowest_version_(options.lowest_version) {
  CheckLowestVersion(lowest_version_);
}

Reply Service::Answer(const Form& form, std::string_view game_version) {
  const std::scoped_lock lock(mutex_);
  try {
    // A game gives up on either before it asks, so only what bypasses its checks gets here.
    if (maintenance_) throw Refusal(HttpStatus::Unavailable, "closed for maintenance");
    const bool outdated = !game_version.empty() && VersionParts(game_version) < VersionParts(lowest_version_);
    if (outdated && form.Text("uri") != "get_version") throw Refusal(HttpStatus::Forbidden, "the game is too old");
    return {HttpStatus::Ok, Run({form, catalog_, lottery_, Now()}).dump()};
  } catch (const Refusal& refusal) {
    return {refusal.status(), refusal.what()};
  }
}

int Service::RegisterPlayer() {
  const std::scoped_lock lock(mutex_);
  return OpenAccount(Now());
}

void Service::SetLowestVersion(std::string version) {
  CheckLowestVersion(version);
  const std::scoped_lock lock(mutex_);
  lowest_version_ = std::move(version);
}

Json Service::Run(const Call& call) {
  const std::string& uri = call.form.Text("uri");
  if (uri == "get_version") return {{"version", lowest_version_}};
  if (uri == "get_information") return {{"path", kNewsPath}};
  if (uri == "init_user") return {{"viewerId", OpenAccount(call.now)}};
  if (uri == "req_transfer") return Transfer(call.form);
  if (uri == "get_dungeon_group_list") return GetDungeonGroupList(call);
  if (uri == "get_quest_list") return GetQuestList(call);
  if (uri == "get_gacha_list") return GetGachaList(call);

  const auto* operation = std::ranges::find(kPlayerOperations, uri, &PlayerOperation::uri);
  if (operation == kPlayerOperations.end()) throw Refusal(HttpStatus::NotFound, "no such operation");
  Json reply;
  if (!store_.Update(call.form.Count("viewerId"), [&](Player& player) { reply = operation->run(call, player); })) {
    throw Refusal(HttpStatus::NotFound, "no such player");
  }
  return reply;
}

int Service::OpenAccount(Time now) {
  Player player = NewPlayer(catalog_, now);
  do {
    player.id = lottery_.PlayerId();
  } while (!store_.Insert(player));
  return player.id;
}

Json Service::Transfer(const Form& form) const {
  const std::optional<int> id = store_.FindLinked(form.Text("facebookid"));
  if (!id) throw Refusal(Result::Invalid);
  return {{"viewerId", *id}};
}

Time Service::Now() const { return std::chrono::floor<std::chrono::seconds>(clock_()); }

}  // namespace cd::server
