// Which requests pay or spend. The game sends each of them with a key of its own, which it keeps until the request is
// answered, and the server carries out each key once: a request that is sent again because its reply was lost pays
// nothing twice.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace cd::rules {

/// The operations that take gems, souls, stamina or cards, or hand them out.
inline constexpr auto kPaidOperations = std::to_array<std::string_view>({
    "gacha",
    "recovery_stamina",
    "extend_storage",
    "character_levelup",
    "concept_awake",
    "concept_trade",
    "concept_sale",
    "get_login_bonus",
    "get_present",
    "get_gift",
    "use_item",
    "quest_start",
    "quest_results",
    "revive",
});

inline bool PaysOrSpends(std::string_view operation) { return std::ranges::count(kPaidOperations, operation) > 0; }

}  // namespace cd::rules
