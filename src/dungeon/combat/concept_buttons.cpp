/*
 * Takes the tap on a concept's card through to its effect, and draws the preview of its range.
 * Concept checks what can be told at once, closes the input and starts ConceptAnimation, which
 * refuses or pays, plays the cut-in, runs the effect and passes the turn to the monsters. A
 * refusal opens the input again, so it costs no turn.
 */
#include "dungeon/combat/concept_buttons.h"

#include <algorithm>

#include "dungeon/combat/concepts/cast.h"
#include "dungeon/combat/cut_in.h"
#include "dungeon/combat/passives.h"
#include "dungeon/combat/player_status.h"
#include "dungeon/floors/effects.h"
#include "dungeon/play/battle_display.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/tap_input.h"
#include "dungeon/play/turn_sequencer.h"
#include "dungeon/play/vitals.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

constexpr std::int64_t kSoulDiscount = 30;

std::int64_t SoulCost(const PlayerState& player, const ConceptRule& rule, int lv) {
  // Never below 0, since Pay takes the cost off and a negative one would add souls. With the
  // discount 50 becomes 20, and 20 becomes 0.
  return std::max<std::int64_t>(0,
                                AtLevel(rule.soul_cost, lv) - (player.Has(StatusId::SoulCostDown) ? kSoulDiscount : 0));
}

/// Why it cannot be used now, or null.
const char* Refusal(const GameController& game, const ConceptRule& rule, std::int64_t soul_cost) {
  // The first reason found is the one shown, so a lack of souls is reported before a missing
  // status.
  if (rule.condition == Condition::RoomOnly && game.floor().in_route) return "ここでは発動できない！";
  if (game.player.soul < soul_cost) return "ソウルが足りない！";
  if (rule.condition == Condition::StatusOnly && game.player.bad_status.empty()) return "今の状態では発動できない！";
  return nullptr;
}

void Pay(GameController& game, int slot, std::int64_t soul_cost) {
  const std::string title = Gold(game.data.concept_title(game.player.concepts[slot].id));
  MessageLog(game, title + "を発動した！");
  // Keeping the use saves just the use; the souls are paid all the same.
  if (RollToKeep(game, Passive::KeepUse)) {
    MessageLog(game, title + "の使用回数が減らなかった！");
  } else {
    ConceptMp(game, slot, game.rules.Has(GimmickId::DoubleCost) ? -2 : -1);
  }
  GetSoul(game, -soul_cost);
}

// The rule is held by reference across the waits, so it must come from a table that outlives the
// cast.
Routine ConceptAnimation(GameController& game, const ConceptRule& rule, int slot) {
  Cast cast(game, rule.id, game.player.concepts[slot].lv);
  game.combat.now_cid = rule.id;
  const std::int64_t soul_cost = SoulCost(game.player, rule, cast.lv);
  if (const char* refusal = Refusal(game, rule, soul_cost)) {
    MessageLog(game, refusal);
    // Concept closed the input before starting this, and no enemy turn follows that could hand it
    // back.
    game.turn.input_ok = true;
    co_return;
  }
  // A concept that needs a bad status would otherwise be stopped by one of them.
  const bool despite_paralysis =
      rule.condition == Condition::DespiteParalysis || rule.condition == Condition::StatusOnly;
  // Paralysis costs the turn, but it is tested before Pay, so neither a use nor souls are lost.
  if (!despite_paralysis && Paralysis(game)) co_return EnemyTurnStart(game);

  Pay(game, slot, soul_cost);
  game.services.sound.PlaySE(Se::Concept);
  co_await PlayCutIn(game, game.player.concepts[slot]);

  // An effect is either a plain function that is done on return or a routine that has to be
  // awaited.
  if (const auto* at_once = std::get_if<void (*)(Cast&)>(&rule.effect)) {
    (*at_once)(cast);
  } else {
    co_await std::get<Routine (*)(Cast&)>(rule.effect)(cast);
  }
  // When the player's part has ended for good, the monsters get no turn.
  if (!cast.ended()) co_await EnemyTurnStartWait(game);
}

void Preview(GameController& game, int cid, int lv) {
  const ConceptRule* rule = FindConceptRule(cid);
  // An unknown concept marks nothing.
  if (rule) PreviewArea(game, SquaresIn(game.floor(), concept_range(cid), lv), rule->marker);
}

}  // namespace

void Concept(GameController& game, int slot) {
  if (game.touch.locked()) return;
  // Done before the checks below, so even a tap that is turned down clears the old preview.
  CloseExplain(game);
  const ConceptSlot& card = game.player.concepts.at(slot);
  const ConceptRule* rule = FindConceptRule(card.id);
  // `input_ok` is what keeps a second tap from starting another cast while one is running.
  if (!game.turn.input_ok || card.mp == 0 || !rule) return;
  // Tested before the input is closed, so the player can go on with the turn.
  if (game.floor().now_masu->masu_status == MasuStatus::NoConceptPanel) {
    MessageLog(game, "このパネルの上では概念が発動できない！");
    return;
  }
  ResetDirectionMode(game);
  game.turn.input_ok = false;
  game.Start(ConceptAnimation(game, *rule, slot));
}

void CheckConcept(GameController& game, int slot) {
  const ConceptSlot& card = game.player.concepts.at(slot);
  Preview(game, card.id, card.lv);
}

void CheckTutorialConcept(GameController& game, int cid) { Preview(game, cid, 1); }

void CloseExplain(GameController& game) {
  game.scene.previews->DestroyChildren();
  ExplainText(game, false);
}

}  // namespace cd::dungeon
