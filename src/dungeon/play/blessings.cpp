/*
 * Gives the player what passive concepts and one character's skill grant at the start of a quest
 * or floor and on entering a room. HealBy does the common work of checking for the concept, adding
 * up its copies, announcing it and healing, and tells Ward whether a barrier is due as well.
 * Nothing is remembered between calls, so each call grants its gifts again.
 */
#include "dungeon/play/blessings.h"

#include "data/concept_reach.h"
#include "data/data.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

constexpr int kWardConcept = 66;
constexpr int kWardUses = 5;
constexpr int kRestConcept = 83;
constexpr std::pair<int, ItemId> kProvisions[] = {{67, ItemId::HealFull}, {68, ItemId::Throw}};

void Announce(GameController& game, int concept_id) {
  MessageLog(game, Gold(game.data.concept_title(concept_id)) + "の効果発動！");
}

/// Heals by the sum over all copies in the party. False when there is none.
bool HealBy(GameController& game, int concept_id, const ByLevel<int>& amounts) {
  if (!game.player.Equips(concept_id)) return false;
  int amount = 0;
  // Copies add up into one heal with one announcement: two that are worth 5 and 7 heal 12.
  for (const ConceptSlot& slot : game.player.concepts) amount += slot.id == concept_id ? AtLevel(amounts, slot.lv) : 0;
  Announce(game, concept_id);
  Heal(game, amount, /*lv_bonus=*/true);
  return true;
}

void Rest(GameController& game) { HealBy(game, kRestConcept, {5, 6, 7, 8}); }

void Ward(GameController& game, const ByLevel<int>& amounts) {
  if (HealBy(game, kWardConcept, amounts)) GetStatus(game, StatusId::Barrier50, 0, kWardUses);
}

void HostsRest(GameController& game) {
  if (!SkillCheck(game, Chara::Volmo, 10)) return;
  MessageLog(game, game.data.chara_name(game.player.party_chara) + "のスキル発動！");
  // The check at 10 has passed already; passing the one at 30 too raises the heal from 4 to 6.
  Heal(game, SkillCheck(game, Chara::Volmo, 30) ? 6 : 4, /*lv_bonus=*/true);
}

}  // namespace

void BlessQuestStart(GameController& game) {
  Ward(game, {20, 23, 26, 30});
  for (const ConceptSlot& slot : game.player.concepts) {
    for (const auto& [concept_id, item] : kProvisions) {
      // Unlike the heals, each copy announces itself and gives on its own. One at level 2 passes
      // 3.
      if (slot.id != concept_id) continue;
      Announce(game, concept_id);
      GetBelongings(game, item, slot.lv + 1);
    }
  }
}

void BlessFloorStart(GameController& game) {
  Rest(game);
  Ward(game, {23, 25, 27, 30});
  HostsRest(game);
}

void BlessRoomEntry(GameController& game) {
  Rest(game);
  HostsRest(game);
}

}  // namespace cd::dungeon
