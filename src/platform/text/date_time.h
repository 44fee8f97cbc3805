#pragma once

#include <algorithm>
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

#include <QString>

class QDateTime;

namespace zelmora::platform {

/// A length of time in ticks of 100 ns, the resolution of the servers' dates.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Reads "[-][days.]hh:mm[:ss[.fffffff]]".
[[nodiscard]] std::optional<TimeSpan> ParseTimeSpan(QStringView text);
[[nodiscard]] QString TimeSpanText(TimeSpan span);

/// A moment in UTC from year 1 to year 9999. The default is the earliest, which the servers use for "no date".
/// Arithmetic stops at the ends of the range. The clock's `UtcTime` converts implicitly, so the two compare and
/// subtract directly.
class DateTime {
  using ClockTime = std::chrono::sys_time<std::chrono::microseconds>;

 public:
  constexpr DateTime() = default;
  constexpr DateTime(ClockTime time)
      : DateTime(FromTicks(UnixEpoch.count()) + std::clamp(time.time_since_epoch(), -ClockRange, ClockRange)) {}

  [[nodiscard]] static constexpr DateTime FromTicks(std::int64_t ticks) {
    DateTime date;
    date._sinceYearOne = std::clamp(TimeSpan(ticks), TimeSpan::zero(), Range);
    return date;
  }
  [[nodiscard]] static constexpr DateTime Min() { return {}; }
  [[nodiscard]] static constexpr DateTime Max() { return FromTicks(Range.count()); }

  /// Reads ISO 8601: a date, optionally a time with a fraction, optionally "Z" or an offset. No zone means UTC.
  [[nodiscard]] static std::optional<DateTime> Parse(QStringView text);

  [[nodiscard]] constexpr std::int64_t Ticks() const { return _sinceYearOne.count(); }
  [[nodiscard]] constexpr bool IsMin() const { return Ticks() == 0; }
  [[nodiscard]] constexpr ClockTime ToUtcTime() const {
    return ClockTime(std::chrono::floor<std::chrono::microseconds>(_sinceYearOne - UnixEpoch));
  }
  [[nodiscard]] QDateTime ToQDateTime() const;
  /// ISO 8601 that `Parse` reads back exactly, such as "2025-03-20T09:01:30.25Z".
  [[nodiscard]] QString ToString() const;

  friend constexpr auto operator<=>(DateTime, DateTime) = default;
  friend constexpr TimeSpan operator-(DateTime later, DateTime earlier) {
    return later._sinceYearOne - earlier._sinceYearOne;
  }
  friend constexpr DateTime operator+(DateTime date, TimeSpan span) {
    return FromTicks((date._sinceYearOne + std::clamp(span, -Range, Range)).count());
  }
  friend constexpr DateTime operator-(DateTime date, TimeSpan span) { return date + -std::clamp(span, -Range, Range); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  static constexpr TimeSpan Range{3'155'378'975'999'999'999};
  static constexpr TimeSpan UnixEpoch{621'355'968'000'000'000};
  static constexpr auto ClockRange = std::chrono::floor<std::chrono::microseconds>(Range);

  TimeSpan _sinceYearOne{};
};

}  // namespace zelmora::platform
