// The built-in stats of the monster kinds, which override the downloaded enemy table.
#pragma once

#include <array>
#include <string_view>

#include "data/master_tables.h"

namespace cd {

inline constexpr int kEnemyKindCount = 53;
inline constexpr int kEnemyStatCount = 6;

/// Six texts a kind: HP, HP per level, attack, attack per level, reach, ability codes.
extern const std::array<std::string_view, kEnemyKindCount * kEnemyStatCount> ene_dt;

/// Writes `ene_dt` over the stat columns. False, and nothing written, if a row is short or has no stats.
[[nodiscard]] bool ApplyEnemyStats(MasterTable& enemies);

}  // namespace cd
