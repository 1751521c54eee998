#include "data/player_replies.h"

#include "data/replies.h"
#include "engine/core/text.h"

namespace cd {
namespace {

constexpr int kFirstStamina = 30;

std::string ReadParty(const JsonTree& entry) {
  std::string text = entry.Text();
  const auto ids = ParseIntList(text);
  if (!ids || ids->size() != 1 + kPartySlots || ids->front() < 1 || ids->front() > kCharaCount) {
    throw ReplyError("a party is not a leader and five slots");
  }
  return text;
}

/// Zones and seasons differ by whole quarter hours.
using QuarterHours = std::chrono::duration<std::int64_t, std::ratio<15 * 60>>;
/// The server's next point is due from now to an interval ahead: the quarter hour around that, from an interval late
/// to two ahead, leaves room for a server's clock as much as an interval ahead or behind the game's.
static_assert(3 * kStaminaInterval == QuarterHours(1));

/// The server settles the stamina as it replies, so its next point is about an interval away at the most. A due time
/// further off was written by a clock in another zone or season than the game's, which is whole quarter hours off: as
/// many of them bring it onto the game's clock, so that the bar neither counts up points that the server never gave
/// nor waits an hour for one.
DateTime NextPointDue(DateTime last_point, DateTime now) {
  const DateTime due = last_point + kStaminaInterval;
  return due - std::chrono::floor<QuarterHours>(due - now + kStaminaInterval);
}

CharacterField NewGuest() {
  return {
      .id = kGuestCharaId, .name = "ゲスト", .lv = 1, .hp = lv_hp(1), .atk = lv_atk(1), .special = {1, 0, 0, 0, 0, 0}};
}

}  // namespace

void SettingGetUser(Data& data, const JsonTree& reply) {
  data.soul = get_json_long(reply["soul"]);
  data.rank = reply["rank"].IntIn(1, static_cast<int>(data.rank_data.size()));
  data.rank_experience = get_json_long(reply["experience"]);
  data.g_soul = reply["g_soul"].Int();
  data.b_soul = reply["b_soul"].Int();
  data.free_gem = reply["free_gem"].Int();
  data.charge_gem = reply["charge_gem"].Int();
  data.stamina = reply["stamina"].Int();
  data.stamina_max = ParseInt(data.rank_row(data.rank).at(RankColumn::StaminaMax)).value();
  data.extension = reply["extension"].Int();
  data.stamina_time = NextPointDue(reply["usedatetime"].Date(), data.LocalNow());
}

void SettingGetConcept(Data& data, const JsonTree& reply) {
  std::vector<ConceptRef> cards;
  for (const JsonTree& entry : reply.Items()) cards.push_back(std::make_shared<ConceptField>(ReadOwnedConcept(entry)));
  data.concepts = std::move(cards);
}

void SettingGetCharacter(Data& data, const JsonTree& reply) {
  std::vector<CharacterRef> characters;
  for (const JsonTree& entry : reply.Items()) {
    characters.push_back(std::make_shared<CharacterField>(ReadCharacter(entry, data)));
  }
  data.characters = std::move(characters);
}

void SettingGetClearDungeon(Data& data, const JsonTree& reply) {
  std::vector<int> cleared;
  for (const JsonTree& id : reply["ClearDungeonList"].Items()) cleared.push_back(id.Int());
  data.clear_dungeons = std::move(cleared);
}

void SettingGetParty(Data& data, const JsonTree& reply) {
  data.parties.assign(kPartyCount, std::string(kDefaultParty));
  const std::vector<JsonTree> entries = reply.Items();
  for (std::size_t i = 0; i < std::min(entries.size(), data.parties.size()); ++i) {
    if (!entries[i].IsNull()) data.parties[i] = ReadParty(entries[i]);
  }
}

void SettingInit(Data& data) {
  data.soul = data.free_gem = data.charge_gem = 0;
  data.g_soul = data.b_soul = data.extension = 0;
  data.stamina = kFirstStamina;
  // The status bar counts down on the game's local clock, so a point due now is due by that clock, in any zone.
  data.stamina_time = data.LocalNow();
  data.characters = {std::make_shared<CharacterField>(NewGuest())};
  data.concepts.clear();
  data.parties.assign(kPartyCount, std::string(kDefaultParty));
}

}  // namespace cd
