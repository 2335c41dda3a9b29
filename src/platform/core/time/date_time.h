// A calendar date with a time of day, in 100 ns ticks since 0001-01-01, and a kind that says which
// clock it was read from. The current time comes from Clock.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/time/time_span.h"

namespace tessary {

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };
enum class Weekday : uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Comparing and subtracting look at the clock readings only, never at the kinds: convert first,
// or use DateTimeOffset. A result outside the years 1 to 9999 throws std::out_of_range.
class DateTime {
 public:
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return {year, month, day, hour, minute, second, DateTimeKind::Utc};
  }
  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime FromBinary(int64_t binary);

  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  // 1970-01-01 00:00:00 UTC.
  static DateTime UnixEpoch();
  static int DaysInMonth(int year, int month);

  // Reads ISO 8601 and "MM/dd/yyyy HH:mm:ss", the time being optional. "Z" gives a UTC value, an
  // offset gives the same instant in local time, and without either the kind is unspecified.
  static std::optional<DateTime> TryParse(std::string_view text);
  // Throws FormatError where TryParse gives nothing.
  static DateTime Parse(std::string_view text);

  constexpr int64_t Ticks() const { return _ticks; }
  constexpr DateTimeKind Kind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  Weekday DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }
  // The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  // Ends on the month's last day when the month is too short for this day.
  DateTime AddMonths(int count) const;
  DateTime AddYears(int count) const;

  // The same reading under another kind.
  DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
  // An unspecified value is taken as UTC.
  DateTime ToLocalTime() const;
  // An unspecified value is taken as local.
  DateTime ToUniversalTime() const;

  // From 1970-01-01 to this reading, whatever its kind, cut toward zero.
  int64_t ToUnixSeconds() const { return (*this - UnixEpoch()).WholeSeconds(); }
  int64_t ToUnixMilliseconds() const { return (*this - UnixEpoch()).WholeMilliseconds(); }
  // Ticks in the low 62 bits, the kind in the top two. A local value is stored as its instant.
  int64_t ToBinary() const;

  // "MM/dd/yyyy HH:mm:ss" on every device, so that stored texts survive a change of locale.
  std::string ToString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }
  // By a pattern of y, M, d, H, h, m, s and f runs, such as "yyyy-MM-dd HH:mm:ss".
  std::string ToString(std::string_view pattern) const;
  // ISO 8601 with as many decimals as needed, then "Z", the local offset, or nothing.
  std::string ToIsoString() const;

  friend constexpr bool operator==(DateTime left, DateTime right) {
    return left._ticks == right._ticks;
  }
  friend constexpr auto operator<=>(DateTime left, DateTime right) {
    return left._ticks <=> right._ticks;
  }
  friend DateTime operator+(DateTime time, TimeSpan span);
  friend DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
  friend constexpr TimeSpan operator-(DateTime later, DateTime earlier) {
    return TimeSpan::FromTicks(later._ticks - earlier._ticks);
  }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

// An instant together with the UTC offset of the clock that shows it. Unlike DateTime, two of
// them compare and subtract as instants.
class DateTimeOffset {
 public:
  DateTimeOffset() = default;
  // A value that is not UTC takes the local zone's offset.
  DateTimeOffset(DateTime time);
  DateTimeOffset(DateTime reading, TimeSpan offset);

  static DateTimeOffset FromUnixSeconds(int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds);
  }
  static DateTimeOffset FromUnixMilliseconds(int64_t milliseconds) {
    return DateTime::FromUnixMilliseconds(milliseconds);
  }
  // Reads the forms of DateTime::TryParse, keeping the text's own offset.
  static std::optional<DateTimeOffset> TryParse(std::string_view text);

  TimeSpan Offset() const { return _offset; }
  DateTime UtcDateTime() const { return _utc; }
  DateTime LocalDateTime() const { return _utc.ToLocalTime(); }
  // What a clock at this offset shows.
  DateTime Reading() const { return (_utc + _offset).WithKind(DateTimeKind::Unspecified); }
  DateTimeOffset ToOffset(TimeSpan offset) const { return {_utc + offset, offset}; }
  int64_t ToUnixSeconds() const { return _utc.ToUnixSeconds(); }
  int64_t ToUnixMilliseconds() const { return _utc.ToUnixMilliseconds(); }

  // "MM/dd/yyyy HH:mm:ss +hh:mm".
  std::string ToString() const;
  std::string ToIsoString() const;

  bool operator==(const DateTimeOffset& other) const { return _utc == other._utc; }
  auto operator<=>(const DateTimeOffset& other) const { return _utc <=> other._utc; }
  TimeSpan operator-(const DateTimeOffset& earlier) const { return _utc - earlier._utc; }
  DateTimeOffset operator+(TimeSpan span) const { return {Reading() + span, _offset}; }
  DateTimeOffset operator-(TimeSpan span) const { return *this + -span; }

 private:
  DateTime _utc = DateTime().WithKind(DateTimeKind::Utc);
  TimeSpan _offset;
};

}  // namespace tessary
