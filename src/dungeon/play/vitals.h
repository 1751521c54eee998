// The only way to change the player's HP, souls, buffs, uses and items, since it keeps the display in step.
#pragma once

#include <cstdint>

#include "dungeon/game_controller.h"

namespace cd::dungeon {

/// The small buffs that a "?" panel or a friendly monster gives.
inline constexpr std::array kSmallBuffs = {StatusId::AttackUp5, StatusId::Guard5, StatusId::RegenSmall,
                                           StatusId::Evade5, StatusId::Crit10};

/// As an amount of healing: all of it.
inline constexpr std::int64_t kFullHeal = 9999;

/// At a fifth of the maximum HP or less.
bool InDanger(const PlayerState& player);
/// Adds to HP and redraws it. False when none is left; the caller then starts PlayerDeath.
bool SetHp(GameController& game, std::int64_t delta);
/// Heals with an effect, a sound and a log line of what it restored; `lv_bonus` scales the amount by the level and
/// spreads it.
void Heal(GameController& game, std::int64_t amount, bool lv_bonus);
/// The maximum HP without buffs: that of the player's own character, or of a visitor without its skills.
std::int64_t BaseMaxHp(const GameController& game);

/// Adds souls, within 0 and the quest's cap.
void GetSoul(GameController& game, std::int64_t delta);
/// Redraws the HP text and the counters of souls and chests.
void SetPoint(GameController& game);

/// True when `chara` is playing and has the skill of level `lv`.
bool SkillCheck(const GameController& game, Chara chara, int lv);

/// Gives or renews a buff, with its effect, sound and log line.
void GetStatus(GameController& game, StatusId type, int turn, int count);
/// Spends one use of a buff; nothing if it is not held or has no count.
void CountStatus(GameController& game, StatusId type);
/// Takes a buff away, along with the maximum HP that it gave. The caller redraws the status bar.
void EndStatus(GameController& game, StatusId type);
/// Regeneration, poison and cures, at the start of the enemy phase. True when the player has died of it.
bool TurnEndStatus(GameController& game);
/// Takes a bad status and its mark away; nothing if it is not held.
void BadStatusRemove(GameController& game, BadStatusId type);

/// Changes a slot's uses, within 0 and its maximum.
void ConceptMp(GameController& game, int slot, int delta);

/// Adds as many as fit, with a log line. False when the bag was full.
bool GetBelongings(GameController& game, ItemId item, int count);
/// Redraws the item slots.
void SetBelongings(GameController& game);

/// Drops the queued route.
inline void ResetOrder(GameController& game) { game.move.direction_order.clear(); }

}  // namespace cd::dungeon
