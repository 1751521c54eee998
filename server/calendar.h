// Dates as the game reads them: in local time, with no zone.
#pragma once

#include <string>

#include "server/player.h"

namespace cd::server {

/// The period of whatever is always on offer. The game shows no closing date for the year 2117.
inline constexpr const char* kAlwaysFrom = "2000-01-01 00:00:00";
inline constexpr const char* kAlwaysUntil = "2117-01-01 00:00:00";

/// "2026-03-02"
std::string DateText(Time time);
/// "2026-03-02 09:05:03"
std::string DateTimeText(Time time);

}  // namespace cd::server
