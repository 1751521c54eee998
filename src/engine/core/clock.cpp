/*
 * Converts date-times to and from their parts and text, and reads the time for the two clocks. A
 * `DateTime` is a plain count of milliseconds with no zone, so the offset from UTC enters in one
 * place only, `SystemClock::LocalNow`. Parsing ends in `MakeDateTime`, and formatting begins with
 * `SplitDateTime`.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <array>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace cd {

namespace chrono = std::chrono;

namespace {

// Does not check the date; `ParseDateTime` does that with `ok()`.
chrono::year_month_day MakeDate(int year, int month, int day) { return chrono::year(year) / month / day; }

}  // namespace

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
  return chrono::local_days(MakeDate(year, month, day)) + chrono::hours(hour) + chrono::minutes(minute) +
         chrono::seconds(second);
}

DateParts SplitDateTime(DateTime time) {
  // Rounds down, not toward zero, so that one second before 1970 is 23:59:59 on 31 December 1969.
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const auto seconds = static_cast<int>(chrono::floor<chrono::seconds>(time - midnight).count());
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          seconds / 3600,
          seconds / 60 % 60,
          seconds % 60};
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  constexpr std::array kLimits = {9999, 12, 31, 23, 59, 59};
  std::string plain(Trim(text));
  // With one separator left, "2026-12-26 13:05:09" splits into six fields. Four, an hour without
  // minutes, are refused below.
  std::ranges::replace_if(plain, [](char c) { return std::string_view("/ T:").contains(c); }, '-');
  const std::vector<std::string> fields = Split(plain, '-');
  if (fields.size() != 3 && fields.size() != 5 && fields.size() != 6) return std::nullopt;

  std::array<int, kLimits.size()> values{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<int> value = ParseInt(fields[i]);
    if (!value || *value > kLimits[i]) return std::nullopt;
    values[i] = *value;
  }
  const auto [year, month, day, hour, minute, second] = values;
  // Catches what the limits let through, such as a zero month or 30 February.
  if (year < 1 || !MakeDate(year, month, day).ok()) return std::nullopt;
  return MakeDateTime(year, month, day, hour, minute, second);
}

std::string FormatDateTime(DateTime time, std::string_view pattern) {
  const DateParts parts = SplitDateTime(time);
  const std::pair<std::string_view, int> fields[] = {{"yyyy", parts.year}, {"MM", parts.month},  {"dd", parts.day},
                                                     {"HH", parts.hour},   {"mm", parts.minute}, {"ss", parts.second}};
  std::string text(pattern);
  // The mark's length is the width: 7 for `MM` gives 07.
  for (const auto& [mark, value] : fields) text = Replace(text, mark, fmt::format("{:0{}}", value, mark.size()));
  return text;
}

double SystemClock::Elapsed() const { return chrono::duration<double>(chrono::steady_clock::now() - start_).count(); }

DateTime SystemClock::LocalNow() const {
  const auto now = chrono::system_clock::now();
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is the one in force at this moment, summer time included. Adding it to `now` rather
  // than to `seconds` keeps the milliseconds.
  return DateTime(chrono::floor<chrono::milliseconds>(now.time_since_epoch()) + chrono::seconds(local.tm_gmtoff));
}

DateTime ManualClock::LocalNow() const {
  return start_ + chrono::round<chrono::milliseconds>(chrono::duration<double>(Elapsed()));
}

}  // namespace cd
