/*
 * Uses or previews a carried item. UseItem shuts the input and starts ItemAnimation, which spends
 * or keeps the item, throws it as a long-range attack or heals with it, and then passes the turn
 * to the enemies. CheckItem marks the squares for the same item without using it. Both look the
 * item up in `kItems`, so the preview and the use share one rule and one range.
 */
#include "dungeon/combat/items.h"

#include <utility>

#include "data/data.h"
#include "dungeon/combat/area_attacks.h"
#include "dungeon/combat/concept_buttons.h"
#include "dungeon/combat/passives.h"
#include "dungeon/combat/ranges.h"
#include "dungeon/floors/effects.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/tap_input.h"
#include "dungeon/play/turn_sequencer.h"
#include "dungeon/play/vitals.h"

namespace cd::dungeon {
namespace {

constexpr int kThrowRange = 3;
constexpr ByLevel<float> kStrongThrowFactors = {1.2f, 1.3f, 1.4f, 1.5f};

// `amount` is the damage of a thrown item and the healing of any other. `inflicts` is read for
// thrown items only.
struct ItemRule {
  bool thrown;
  std::int64_t amount;
  std::optional<BadStatusId> inflicts;
};

/// In the order of their ids.
constexpr auto kItems = std::to_array<ItemRule>({
    {false, 15},
    {false, 30},
    {false, kFullHeal},
    {true, 25},
    {true, 18, BadStatusId::Sleep},
    {true, 18, BadStatusId::DeadlyPoison},
});

// Ids count from 1 and rows from 0. An id without a row makes the `at` calls below throw instead
// of reading past the table.
std::size_t RowOf(ItemId item) { return std::to_underlying(item) - 1; }

Hit ThrownHit(const PlayerState& player, const ItemRule& rule) {
  Hit hit{rule.amount, Effect::ItemHit};
  for (const ConceptSlot& slot : player.concepts) {
    // A damage of 25 with a factor of 1.2 becomes 30, and a further equipped copy multiplies that
    // again.
    if (Is(slot, Passive::StrongThrow)) hit.damage = Times(hit.damage, AtLevel(kStrongThrowFactors, slot.lv, 1.0f));
  }
  if (rule.inflicts) hit.special2 = {{AfterHit::Inflict, 1.0f, *rule.inflicts}};
  return hit;
}

Routine ItemAnimation(GameController& game, int slot) {
  const Life life(game);
  std::vector<ItemId>& belongings = game.player.belongings;
  // Row and name must be taken before the erase below, after which the slot holds the next item or
  // none.
  const std::size_t row = RowOf(belongings[slot]);
  const std::string name = Cyan(game.data.item_data.at(row).at(ItemColumn::Name));
  MessageLog(game, name + "を使用した！");
  if (RollToKeep(game, Passive::KeepItem)) {
    MessageLog(game, name + "は消費されなかった！");
  } else {
    belongings.erase(belongings.begin() + slot);
    SetBelongings(game);
  }
  co_await Seconds(0.5f);

  const ItemRule& rule = kItems.at(row);
  if (rule.thrown) {
    co_await LongRangeAttack(game, kThrowRange, false, ThrownHit(game.player, rule));
  } else {
    Heal(game, rule.amount, true);
  }
  if (!life.ended()) co_await EnemyTurnStartWait(game);
}

}  // namespace

void UseItem(GameController& game, int slot) {
  CloseExplain(game);
  if (!game.turn.input_ok || slot >= std::ssize(game.player.belongings)) return;
  game.floor().pi->PlayAnim("wait");
  ResetDirectionMode(game);
  // Shut before the routine starts, so a second tap during the animation is turned away by the
  // check above.
  game.turn.input_ok = false;
  game.Start(ItemAnimation(game, slot));
}

void CheckItem(GameController& game, int slot) {
  // Unlike UseItem this does not test the slot: `at` throws when no item is there, so callers must
  // pass a filled one.
  if (kItems.at(RowOf(game.player.belongings.at(slot))).thrown) {
    PreviewArea(game, CheckLongRangeAttack(game.floor(), kThrowRange, false), Prefab::AttackPreview);
  } else {
    PreviewArea(game, std::array{game.floor().now_masu}, Prefab::HealPreview);
  }
}

}  // namespace cd::dungeon
