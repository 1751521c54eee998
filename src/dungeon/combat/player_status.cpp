/*
 * Keeps two lists on the player in step: the bad statuses held, and the mark nodes that show them
 * at the floor's `key` node. Giving a status appends to both, and the marks can be rebuilt from
 * the statuses alone, as after a change of floor. The rest rolls for an action lost to paralysis,
 * cancels buffs at random and picks the voice code.
 */
#include "dungeon/combat/player_status.h"

#include "dungeon/combat/damage.h"
#include "dungeon/floors/effects.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/player_image.h"
#include "dungeon/play/vitals.h"
#include "shell/services.h"

namespace cd::dungeon {
namespace {

// Both poisons share one mark. A status without a mark gives `Effect::None`, for which EffectOn
// returns a null handle, so `bad_effects` still gains an entry for it.
Effect MarkOf(BadStatusId type) {
  switch (type) {
    case BadStatusId::Poison:
    case BadStatusId::DeadlyPoison: return Effect::PoisonMark;
    case BadStatusId::Dizzy: return Effect::DizzyMark;
    case BadStatusId::Paralysis: return Effect::ParalysisMark;
    case BadStatusId::Confusion: return Effect::ConfusionMark;
    case BadStatusId::Fear: return Effect::FearMark;
    case BadStatusId::Sleep: return Effect::SleepMark;
    case BadStatusId::Burn: return Effect::BurnMark;
    default: return Effect::None;
  }
}

void PlayerBadStatusEffect(GameController& game, BadStatusId type) {
  Node& key = *game.floor().key;
  game.player.bad_effects.push_back(EffectOn(game, MarkOf(type), key.position(), &key));
}

}  // namespace

void PlayerBadStatus(GameController& game, BadStatusId type) {
  // Tested before the guard, so a status that is already held does not count against BadGuard.
  if (game.player.Has(type)) return;
  if (game.player.Has(StatusId::BadGuard)) {
    CountStatus(game, StatusId::BadGuard);
    MessageLog(game, "状態異常を防いだ！");
    return;
  }
  game.player.bad_status.push_back(type);
  SetStatus(game);
  PlayerBadStatusEffect(game, type);
}

bool Paralysis(GameController& game) {
  // The draw is made only while paralysed, and one of four outcomes (0 of 0 to 3) loses the
  // action.
  if (!game.player.Has(BadStatusId::Paralysis) || !OneIn(game.random(), 4)) return false;
  game.services.sound.PlayEffectSE("paralysis");
  EffectOn(game, Effect::Paralysis, game.floor().key->position());
  game.floor().pi->PlayAnim("damage");
  MessageLog(game, "");
  MessageLog(game, "麻痺して動けない！");
  return true;
}

void HealBadStatus(GameController& game, std::optional<BadStatusId> type) {
  EffectOn(game, Effect::Heal, game.floor().key->position() - Vec3(0, 2, 0));
  game.services.sound.PlayEffectSE("heal");

  // A reference, not a copy: the loop below ends because BadStatusRemove shortens this very list.
  const std::vector<BadStatusId>& held = game.player.bad_status;
  if (!type && !held.empty()) {
    while (!held.empty()) BadStatusRemove(game, held.back());
    MessageLog(game, Green("全ての状態異常が治った！"));
  } else if (type && game.player.Has(*type)) {
    BadStatusRemove(game, *type);
    if (type == BadStatusId::Paralysis) MessageLog(game, Green("麻痺状態が治った！"));
    if (type == BadStatusId::Poison) MessageLog(game, Green("毒状態が治った！"));
  }
}

void PlayerBadStatusEffectAll(GameController& game) {
  // The exchange empties the list before the marks are destroyed, so the next loop fills it from
  // nothing.
  for (const Handle<Node>& mark : std::exchange(game.player.bad_effects, {})) Destroy(mark);
  for (const BadStatusId type : game.player.bad_status) PlayerBadStatusEffect(game, type);
}

int RemoveStatus(GameController& game, std::optional<int> count) {
  int removed = 0;
  // An empty `count` never equals a number, so the loop then runs until no buff is left. With a
  // count of 3 and a single buff it ends that one and returns 1.
  for (; !game.player.status.empty() && removed != count; ++removed) {
    EndStatus(game, Pick(game.random(), game.player.status).id);
  }
  if (removed > 0) {
    MessageLog(game, "ステータス効果が打ち消された！");
    SetStatus(game);
  }
  return removed;
}

std::string get_chara_voice(const GameController& game) {
  // This skill takes precedence over the party character's code, and its voice changes with the
  // player's HP.
  if (SkillCheck(game, Chara::Tilda, 1)) return AtHalfHp(game.player) ? "tdb" : "tdf";
  return game.data.chara_code(game.player.party_chara);
}

std::string get_party_chara_name(const GameController& game) { return game.data.chara_name(game.player.party_chara); }

}  // namespace cd::dungeon
