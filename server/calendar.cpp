/*
 * Turns a time into local date text through one shared conversion, which needs Time to tick in
 * seconds since 1970.
 */
#include "server/calendar.h"

#include <fmt/chrono.h>

namespace cd::server {
namespace {

std::tm LocalTime(Time time) { return fmt::localtime(static_cast<std::time_t>(time.time_since_epoch().count())); }

}  // namespace

std::string DateText(Time time) { return fmt::format("{:%Y-%m-%d}", LocalTime(time)); }

std::string DateTimeText(Time time) { return fmt::format("{:%Y-%m-%d %H:%M:%S}", LocalTime(time)); }

}  // namespace cd::server
