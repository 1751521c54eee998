// The clocks that are handed to the engine, and zoneless local date-times.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace cd {

/// A local date and time. Add and compare with std::chrono: `now + std::chrono::minutes(5)`.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

/// Earlier than any date that can be read: the start of the year 1.
inline constexpr DateTime kMinDateTime = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

struct DateParts {
  int year, month, day, hour, minute, second;
};

DateParts SplitDateTime(DateTime time);

/// Reads "2026-12-26 13:05:09". The date may use "/", a "T" may stand for the space, and the seconds or the whole
/// time may be left out.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// Replaces yyyy, MM, dd, HH, mm and ss in `pattern` and copies the rest.
std::string FormatDateTime(DateTime time, std::string_view pattern = "yyyy-MM-dd HH:mm:ss");

class Clock {
 public:
  virtual ~Clock() = default;

  /// Real seconds since the clock was made. It advances within a frame.
  virtual double Elapsed() const = 0;
  virtual DateTime LocalNow() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Elapsed() const override;
  DateTime LocalNow() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A clock that moves only when told to. Another thread may read it.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime start = MakeDateTime(2026, 1, 1, 12)) : start_(start) {}

  void Advance(double seconds) { elapsed_ += seconds; }

  double Elapsed() const override { return elapsed_; }
  DateTime LocalNow() const override;

 private:
  DateTime start_;
  std::atomic<double> elapsed_ = 0.0;
};

}  // namespace cd
