// The built-in stats of the monster kinds, which override the downloaded enemy table.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "data/enemy_special.h"
#include "data/master_tables.h"

namespace cd {

inline constexpr int kEnemyKindCount = 53;
inline constexpr int kEnemyStatCount = 6;
/// What summoners call up, and what withering leaves of a monster.
inline constexpr int kCorpseKind = 4;
/// From this floor index on, half of the monsters that a quest draws stand a level above the quest.
inline constexpr int kFirstDeepFloor = 2;

/// Six texts a kind: HP, HP per level, attack, attack per level, reach, ability codes.
extern const std::array<std::string_view, kEnemyKindCount * kEnemyStatCount> ene_dt;

/// Writes `ene_dt` over the stat columns. False, and nothing written, if a row is short or has no stats.
[[nodiscard]] bool ApplyEnemyStats(MasterTable& enemies);

/// The ability codes of a kind; none for a number that is no kind.
std::vector<EnemySpecial> enemy_specials(int kind);
/// How many monsters those abilities call up at a time; 0 for a kind that calls up none.
int SummonCount(std::span<const EnemySpecial> specials);
/// Whether they leave the kind's "<model>Pop" object behind on its death.
bool LeavesDrop(std::span<const EnemySpecial> specials);

}  // namespace cd
