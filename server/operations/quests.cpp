/*
 * Lists the quest groups and quests, starts a quest and pays for its results. QuestStart charges
 * the stamina, notes the quest in started_quest and empties quest_reply; QuestResults accepts only
 * that quest and fills quest_reply with what it answered. As long as that text is there, a
 * repeated report gets the same answer and pays nothing more. The quests and groups themselves
 * come from the catalog and are not changed here.
 */
#include "rules/quests.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "server/calendar.h"
#include "server/operations/operations.h"
#include "server/purse.h"

namespace cd::server {
namespace {

using content::Quest;

const Quest& RequestedQuest(const Call& call) {
  const Quest* quest = call.catalog.FindQuest(call.form.Count("id"));
  if (!quest) throw Refusal(HttpStatus::NotFound, "no such quest");
  return *quest;
}

std::vector<int> RuleIds(const Quest& quest) {
  std::vector<int> ids;
  for (const GimmickId rule : quest.rules) ids.push_back(std::to_underlying(rule));
  return ids;
}

// An empty list gives an empty text, so JoinWithSpare then gives a lone comma.
std::string Join(const std::vector<int>& numbers) { return fmt::format("{}", fmt::join(numbers, ",")); }

/// The game cuts the last character off these lists.
std::string JoinWithSpare(const std::vector<int>& numbers) { return Join(numbers) + ","; }

// A floor with one choice is written as its bare id, and one with several has the mark put before
// them. With M for the mark, the floors {4} and {7, 9} become 4,M,7,9.
std::string FloorList(const Quest& quest) {
  std::vector<int> entries;
  for (const std::vector<int>& choices : quest.floors) {
    if (choices.size() > 1) entries.push_back(rules::kAlternativesMark);
    entries.insert(entries.end(), choices.begin(), choices.end());
  }
  return Join(entries);
}

// Some keys hold more than they say: "trap" starts with the story and goes on with the scenery, so
// story 2 with scenery 5 and 8 reads "2,5,8". "floor" is the side, while the floors themselves are
// in "floorinfo".
Json DescribeQuest(const Quest& quest) {
  return {{"id", quest.id},
          {"groupid", quest.group},
          {"title", quest.title},
          {"stamina", quest.stamina},
          {"gimmick", JoinWithSpare(RuleIds(quest))},
          {"floor", quest.side},
          {"room", quest.rooms},
          {"size", quest.room_min},
          {"size_max", quest.room_max},
          {"floorinfo", FloorList(quest)},
          {"enemy", quest.monsters_per_room},
          {"enemykind", JoinWithSpare(quest.monsters)},
          {"enemyrank", quest.level},
          {"trap", fmt::format("{},{}", quest.story, Join(quest.scenery))},
          {"clearsoul_magnification", quest.soul_percent},
          {"clear_exp", quest.experience}};
}

/// A new rank fills the stamina bar.
void GainExperience(const Call& call, Player& player, int amount) {
  // Brings the stamina up to the present while the player still has the old rank, and before it is
  // compared with the new bar below.
  SettleStamina(call.catalog, player, call.now);
  const int rank = call.catalog.RankAt(player.experience);
  // Experience stops at the cap: with a cap of 1000, gaining 50 at 990 gives 1000.
  player.experience = std::min(player.experience + amount, call.catalog.ExperienceCap());
  if (call.catalog.RankAt(player.experience) > rank) {
    // Stamina above the bar is kept, as a refill can lift it there. With a bar of 30, 12 becomes
    // 30 but 45 stays 45.
    player.stamina = std::max(player.stamina, StaminaCap(call.catalog, player));
  }
}

/// By the quest tab's own rule, with the quests of a group in the order in which the quest list gives them.
bool IsOffered(const Call& call, const Player& player, const Quest& quest) {
  const content::Catalog& catalog = call.catalog;
  // Relies on the catalog holding the group of each of its quests, as the pointer is used
  // unchecked.
  const content::QuestGroup& group = *catalog.FindGroup(quest.group);
  const rules::Cleared cleared = [&](int id) { return player.cleared_quests.contains(id); };
  std::vector<rules::GroupKey> groups;
  for (const content::QuestGroup& each : catalog.groups) groups.push_back({each.id, each.event});
  if (!rules::IsGroupOpen(call.rules.opening, {group.id, group.event}, groups, cleared)) return false;
  const auto in_group = [&](const Quest& each) { return each.group == group.id; };
  const auto self = std::ranges::find(catalog.quests, quest.id, &Quest::id);
  // A reverse iterator made from `self` starts at the quest just before it, so this walks back to
  // the nearest quest of the same group and passes over others. If quests 11 and 12 share a group
  // and 21 of another lies between them, 12 follows 11, and 11 follows none, which is told as 0.
  const auto previous = std::find_if(std::make_reverse_iterator(self), catalog.quests.rend(), in_group);
  const int previous_id = previous == catalog.quests.rend() ? 0 : previous->id;
  return rules::IsQuestOpen(call.rules.opening, group.event, previous_id, cleared);
}

// Keeps the card and leaves out the "character" that GrantConcept also reports.
Json GrantCard(const Call& call, Player& player, int concept_id) {
  return GrantConcept(call, player, concept_id)["concept"];
}

/// The result screen cannot introduce a character, so a quest's cards never bring one.
int DrawFind(const Call& call, int rarity) { return call.lottery.Concept(rarity, Residents::Excluded); }

Json OpenChests(const Call& call, Player& player, const Quest& quest, int count) {
  // Until the quest is cleared, all of its chests hold the fixed concept, not just the first:
  // three chests give three copies.
  const bool fixed = quest.first_chest_concept != 0 && !player.cleared_quests.contains(quest.id);
  const rules::ByRarity& odds = call.catalog.odds.at(quest.chest_odds);
  Json cards = Json::array();
  for (int chest = 0; chest < count; ++chest) {
    const int concept_id = fixed ? quest.first_chest_concept : DrawFind(call, call.lottery.Rarity(odds));
    cards.push_back(GrantCard(call, player, concept_id));
  }
  return cards;
}

/// Gives the cards that a first clear earns.
Json MarkCleared(const Call& call, Player& player, const Quest& quest) {
  Json cards = Json::array();
  // The insert reports false for a quest already in the set, so a later clear gets an empty list
  // and no gift.
  if (!player.cleared_quests.insert(quest.id).second) return cards;
  if (quest.first_clear_rarity != 0) cards.push_back(GrantCard(call, player, DrawFind(call, quest.first_clear_rarity)));
  if (quest.first_clear_gems != 0) {
    player.AddGift(
        {content::PresentKind::FreeGems, quest.first_clear_gems, fmt::format("「{}」初クリア報酬", quest.title)});
  }
  return cards;
}

}  // namespace

Json GetDungeonGroupList(const Call& call) {
  Json groups = Json::array();
  for (const content::QuestGroup& group : call.catalog.groups) {
    groups.push_back({{"id", group.id},
                      {"events", group.event},
                      {"grouptitle", group.title},
                      {"type", group.event == 0 ? "normal," : "event,"},
                      {"form", kAlwaysFrom},
                      {"end", kAlwaysUntil}});
  }
  return groups;
}

Json GetQuestList(const Call& call) {
  const int group = call.form.Count("groupid");
  if (!call.catalog.FindGroup(group)) throw Refusal(HttpStatus::NotFound, "no such group");
  Json quests = Json::array();
  for (const Quest& quest : call.catalog.quests) {
    if (quest.group == group) quests.push_back(DescribeQuest(quest));
  }
  return quests;
}

Json ClearDungeonList(const Call&, Player& player) { return {{"ClearDungeonList", player.cleared_quests}}; }

Json QuestStart(const Call& call, Player& player) {
  const Quest& quest = RequestedQuest(call);
  // The game offers neither: the quest is not listed, and a full storage is turned away before the request.
  if (!IsOffered(call, player, quest)) throw Refusal(HttpStatus::Forbidden, "the quest is not open yet");
  // Asking for 0 more cards lets an exactly full storage pass: at a capacity of 100, a player with
  // 100 cards may start and one with 101 may not. The results are added without another check, so
  // a quest can push the storage over its capacity, which then holds up the next start.
  if (!player.HasRoomFor(call.rules.storage, 0))
    throw Refusal(HttpStatus::Conflict, "the cards are over the storage's capacity");
  SpendStamina(call.catalog, player, call.now, quest.stamina);
  player.started_quest = quest.id;
  // Without this, a new run of the same quest would be answered with the last run's results.
  player.quest_reply.clear();
  // A resident can visit however the quest ends, and a defeat is never reported.
  player.visit_unpaid = true;

  Json floors = Json::array();
  // Each id must have its floor in the catalog, since the lookup is dereferenced directly.
  for (const int id : quest.DesignedFloors()) {
    const content::DesignedFloor& floor = *call.catalog.FindFloor(id);
    floors.push_back({{"floorid", id}, {"map", floor.LayoutText()}, {"Arrangement", floor.ArrangementText()}});
  }
  return {{"user", {{"stamina", player.stamina}}}, {"floor", floors}};
}

Json QuestResults(const Call& call, Player& player) {
  const Quest& quest = RequestedQuest(call);
  const int chests = call.form.Count("concept_num", rules::kMostChests);
  const int carried = call.form.Count("soul", quest.SoulCap());
  // started_quest is not reset after the payment, so a repeated report still passes here and
  // reaches the kept reply below.
  if (player.started_quest != quest.id) throw Refusal(Result::Invalid);
  if (!player.quest_reply.empty()) return Json::parse(player.quest_reply);

  player.soul += rules::ClearSouls(carried, quest.soul_percent);
  GainExperience(call, player, quest.experience);
  Json reply;
  // Chests must be opened before the quest is marked as cleared, because OpenChests looks at
  // cleared_quests to tell a first run.
  reply["concept"] = OpenChests(call, player, quest, chests);
  reply["clearconcept"] = MarkCleared(call, player, quest);
  player.quest_reply = reply.dump();
  return reply;
}

// Touches neither started_quest nor quest_reply, so the run can still be reported afterwards.
Json Revive(const Call& call, Player& player) {
  SpendGems(player, call.rules.prices.revive_gems);
  return Accepted();
}

}  // namespace cd::server
