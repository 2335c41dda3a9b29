// A signed length of time in exact 100 ns ticks, for calendar arithmetic and stored records. It
// converts from any std::chrono duration and to Seconds, so `date + 24h` and `Delay(span)` work.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/time/seconds.h"

namespace tessary {

// Arithmetic that leaves the 64-bit range throws std::out_of_range.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;

  template <class Rep, class Period>
  TimeSpan(std::chrono::duration<Rep, Period> duration)
      : TimeSpan(Scaled(duration.count(), kTicksPerSecond * Period::num, Period::den)) {}

  static constexpr TimeSpan FromTicks(int64_t ticks) {
    TimeSpan span;
    span._ticks = ticks;
    return span;
  }
  static TimeSpan FromMilliseconds(double count) { return Scaled(count, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return Scaled(count, kTicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return Scaled(count, kTicksPerMinute); }
  static TimeSpan FromHours(double count) { return Scaled(count, kTicksPerHour); }
  static TimeSpan FromDays(double count) { return Scaled(count, kTicksPerDay); }

  static constexpr TimeSpan Zero() { return {}; }
  static constexpr TimeSpan MinValue() { return FromTicks(std::numeric_limits<int64_t>::min()); }
  static constexpr TimeSpan MaxValue() { return FromTicks(std::numeric_limits<int64_t>::max()); }

  // Reads "[-][d.]hh:mm[:ss[.fffffff]]" or a whole number of days.
  static std::optional<TimeSpan> TryParse(std::string_view text);
  // Throws FormatError where TryParse gives nothing.
  static TimeSpan Parse(std::string_view text);

  constexpr int64_t Ticks() const { return _ticks; }

  // The components as a clock shows them; each has the span's sign.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const {
    return static_cast<int>(_ticks / kTicksPerMillisecond % 1000);
  }

  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }
  constexpr int64_t WholeSeconds() const { return _ticks / kTicksPerSecond; }
  constexpr int64_t WholeMilliseconds() const { return _ticks / kTicksPerMillisecond; }

  constexpr operator tessary::Seconds() const { return tessary::Seconds(TotalSeconds()); }

  TimeSpan Abs() const { return _ticks < 0 ? -*this : *this; }

  // "[-][d.]hh:mm:ss[.fffffff]".
  std::string ToString() const;
  // By a pattern of d, h, m, s and f runs, such as "hh:mm:ss"; the sign is not written.
  std::string ToString(std::string_view pattern) const;

  friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
  friend TimeSpan operator+(TimeSpan left, TimeSpan right);
  friend TimeSpan operator-(TimeSpan left, TimeSpan right);
  friend TimeSpan operator*(TimeSpan span, double factor) { return Scaled(factor, span._ticks); }
  TimeSpan operator-() const { return Zero() - *this; }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  static TimeSpan Scaled(long double count, int64_t ticksPerUnit, int64_t divisor = 1);

  constexpr double In(int64_t unit) const {
    return static_cast<double>(_ticks) / static_cast<double>(unit);
  }

  int64_t _ticks = 0;
};

}  // namespace tessary
