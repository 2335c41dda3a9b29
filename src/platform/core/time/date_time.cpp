/*
 * Converts between tick counts, calendar fields, time zones and text. Calendar work goes through
 * std::chrono days, while arithmetic stays in ticks and relies on FromTicks to refuse results out
 * of range. Both TryParse methods share ParseTime, which keeps the written reading and its offset
 * apart so that DateTime can turn them into local time and DateTimeOffset can keep the offset.
 * Local conversions ask Clock for the zone, so they follow its override.
 */
#include "platform/core/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/core/text/format_error.h"
#include "platform/core/text/strings.h"
#include "platform/core/time/clock.h"
#include "platform/core/time/time_text.h"

namespace tessary {
namespace {

namespace chrono = std::chrono;

constexpr int kMaxYear = 9999;
// Days from 0001-01-01 to 1970-01-01, the shift between tick days and the days std::chrono counts.
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
// The last tick of 9999-12-31. It is below 2^62, which leaves the top two bits free for the kind
// in ToBinary.
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kKindShift = 62;

[[noreturn]] void ThrowOutOfRange() {
  throw std::out_of_range("The date is not a day of the years 1 to 9999.");
}

// Gives nothing for a day that does not exist. The plain range check comes first because the
// std::chrono types hold small fields and do not keep every int; ok() then catches days such as
// February 30. 1970-01-02 is Unix day 1, so it becomes 719'163 days of ticks.
std::optional<int64_t> MidnightTicks(int year, int month, int day) {
  if (year < 1 || year > kMaxYear || month < 1 || month > 12 || day < 1 || day > 31) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  const int64_t unixDays = chrono::sys_days(date).time_since_epoch().count();
  return (unixDays + kDaysBeforeUnixEpoch) * TimeSpan::kTicksPerDay;
}

chrono::year_month_day CalendarDate(DateTime time) {
  return chrono::sys_days(
      chrono::days(time.Ticks() / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

// MinValue and MaxValue stand for "never" and "always", so changing zone must not fail on them.
DateTime ShiftClamped(DateTime time, TimeSpan shift, DateTimeKind kind) {
  // With an offset of +02:00, 0001-01-01 00:30 would fall before tick 0 in UTC, so it becomes tick
  // 0.
  return DateTime::FromTicks(std::clamp<int64_t>(time.Ticks() + shift.Ticks(), 0, kMaxTicks), kind);
}

std::string IsoReading(DateTime time) {
  std::string text = time.ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
  // The decimal point stops the trimming, so zeros of the seconds survive: "10:00:00.0000000"
  // becomes "10:00:00." and then loses the point, while "10:00:30.5000000" becomes "10:00:30.5".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// The sign has to come from the pattern, since TimeSpan::ToString with a pattern leaves it out.
std::string OffsetText(TimeSpan offset) {
  return offset.ToString(offset < TimeSpan::Zero() ? "-hh:mm" : "+hh:mm");
}

// Reads month, day, year with "/" or year, month, day with "-". A mismatch is left for ParseTime
// to find through scanner.Succeeded().
std::optional<int64_t> ScanDate(time_text::Scanner& scanner, bool monthFirst) {
  const std::string_view separator = monthFirst ? "/" : "-";
  int year = 0;
  if (!monthFirst) {
    year = scanner.Number(4, 4, kMaxYear);
    scanner.Expect(separator);
  }
  const int month = scanner.Number(1, 2, 12);
  scanner.Expect(separator);
  const int day = scanner.Number(1, 2, 31);
  if (monthFirst) {
    scanner.Expect(separator);
    year = scanner.Number(4, 4, kMaxYear);
  }
  return MidnightTicks(year, month, day);
}

TimeSpan ScanOffset(time_text::Scanner& scanner) {
  const bool west = scanner.Accept("-");
  if (!west) scanner.Expect("+");
  TimeSpan offset = chrono::hours(scanner.Number(2, 2, 14));
  // The colon and the minutes are optional: "+05:30", "+0530" and "+05" are all read. The sign is
  // applied to the sum, so "-03:30" is minus 210 minutes.
  if (scanner.Accept(":") || !scanner.AtEnd()) offset += chrono::minutes(scanner.Number(2, 2, 59));
  return west ? -offset : offset;
}

// Reading is the time as written, not moved by Offset. A "Z" leaves Offset empty and shows as the
// kind Utc instead.
struct ParsedTime {
  DateTime Reading;
  std::optional<TimeSpan> Offset;
};

std::optional<ParsedTime> ParseTime(std::string_view text) {
  time_text::Scanner scanner(Trim(text));
  const std::optional<int64_t> midnight = ScanDate(scanner, Contains(text, "/"));
  if (!midnight) return std::nullopt;

  ParsedTime parsed{DateTime::FromTicks(*midnight), std::nullopt};
  if (scanner.Accept("T ")) {
    parsed.Reading += TimeSpan::FromTicks(scanner.TimeOfDay());
    // Taken before any shift, as both tests need the hour as written: 01:30 PM becomes 13:30,
    // 12:30 PM stays, and 12:30 AM becomes 00:30.
    const int hour = parsed.Reading.Hour();
    if (scanner.AcceptWord(" PM") && hour < 12) parsed.Reading += chrono::hours(12);
    if (scanner.AcceptWord(" AM") && hour == 12) parsed.Reading -= chrono::hours(12);
    // DateTimeOffset::ToString puts a space before the offset, and this lets its text be read
    // back.
    scanner.Accept(" ");
    if (scanner.Accept("Z")) {
      parsed.Reading = parsed.Reading.WithKind(DateTimeKind::Utc);
    } else if (!scanner.AtEnd()) {
      parsed.Offset = ScanOffset(scanner);
    }
  }
  if (!scanner.Succeeded()) return std::nullopt;
  return parsed;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : _kind(kind) {
  const std::optional<int64_t> midnight = MidnightTicks(year, month, day);
  if (!midnight) ThrowOutOfRange();
  // Second 60 is refused, so a leap second cannot be stored.
  if (std::min({hour, minute, second}) < 0 || hour > 23 || minute > 59 || second > 59) {
    throw std::out_of_range("The hour, minute and second are not a time of day.");
  }
  _ticks = *midnight + ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

// Arithmetic, Unix times and stored values end here, which is what holds them to the years 1 to
// 9999.
DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > kMaxTicks) ThrowOutOfRange();
  DateTime time;
  time._ticks = ticks;
  time._kind = kind;
  return time;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return UnixEpoch() + chrono::seconds(seconds);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  return UnixEpoch() + chrono::milliseconds(milliseconds);
}

DateTime DateTime::FromBinary(int64_t binary) {
  const int64_t ticks = binary & ((int64_t{1} << kKindShift) - 1);
  // The shift is unsigned because a local value sets the sign bit, and a signed shift would give a
  // negative number instead of 2. Local values were stored as UTC, so they come back as the same
  // instant in the present zone, perhaps with another reading.
  switch (static_cast<uint64_t>(binary) >> kKindShift) {
    case 0:
      return FromTicks(ticks);
    case 1:
      return FromTicks(ticks, DateTimeKind::Utc);
    default:
      return FromTicks(ticks, DateTimeKind::Utc).ToLocalTime();
  }
}

int64_t DateTime::ToBinary() const {
  const int64_t ticks = _kind == DateTimeKind::Local ? ToUniversalTime()._ticks : _ticks;
  return ticks | static_cast<int64_t>(static_cast<uint64_t>(_kind) << kKindShift);
}

DateTime DateTime::MaxValue() { return FromTicks(kMaxTicks); }

DateTime DateTime::UnixEpoch() {
  return FromTicks(kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay, DateTimeKind::Utc);
}

int DateTime::DaysInMonth(int year, int month) {
  // Called just for its check of year and month; the ticks are not used.
  if (!MidnightTicks(year, month, 1)) ThrowOutOfRange();
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  const std::optional<ParsedTime> parsed = ParseTime(text);
  if (!parsed) return std::nullopt;
  // "10:00+02:00" is 08:00 UTC, which is then shown in the local zone. ScanOffset stops at 14:59,
  // so the constructor's limit of one day is not reached.
  if (parsed->Offset) return DateTimeOffset(parsed->Reading, *parsed->Offset).LocalDateTime();
  return parsed->Reading;
}

DateTime DateTime::Parse(std::string_view text) {
  if (const auto time = TryParse(text)) return *time;
  throw FormatError(text, "a date");
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}
int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

Weekday DateTime::DayOfWeek() const {
  // The cast holds because both count from Sunday as 0; the order of Weekday must not change.
  return static_cast<Weekday>(chrono::weekday(CalendarDate(*this)).c_encoding());
}

// Counts months from year 0 with January as 0. For 2024-01-31 plus one, 24'289 gives year 2024 and
// remainder 1, so February, and the day drops to 29. A year out of range throws in DaysInMonth.
DateTime DateTime::AddMonths(int count) const {
  const int64_t months = int64_t{Year()} * 12 + (Month() - 1) + count;
  const int year = static_cast<int>(months / 12);
  const int month = static_cast<int>(months % 12) + 1;
  const int day = std::min(Day(), DaysInMonth(year, month));
  return DateTime(year, month, day).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const {
  // The clamp keeps the product within int without hiding an error: 9999 years either way leaves
  // the valid range from any year.
  return AddMonths(std::clamp(count, -kMaxYear, kMaxYear) * 12);
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return ShiftClamped(*this, Clock::LocalZone().OffsetAtUtc(*this), DateTimeKind::Local);
}

// DateTimeOffset gives a UTC value a zero offset and any other the local one, then subtracts it.
DateTime DateTime::ToUniversalTime() const { return DateTimeOffset(*this).UtcDateTime(); }

std::string DateTime::ToString(std::string_view pattern) const {
  using time_text::Padded;
  return time_text::Expand(pattern,
                           [this](char letter, size_t length) -> std::optional<std::string> {
                             switch (letter) {
                               case 'y':
                                 return Padded(length <= 2 ? Year() % 100 : Year(), length);
                               case 'M':
                                 return Padded(Month(), length);
                               case 'd':
                                 return Padded(Day(), length);
                               case 'H':
                                 return Padded(Hour(), length);
                               case 'h':
                                 // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 =
                                 // 1.
                                 return Padded((Hour() + 11) % 12 + 1, length);
                               case 'm':
                                 return Padded(Minute(), length);
                               case 's':
                                 return Padded(Second(), length);
                               case 'f':
                                 return time_text::Fraction(_ticks, length);
                               default:
                                 return std::nullopt;
                             }
                           });
}

std::string DateTime::ToIsoString() const {
  if (_kind == DateTimeKind::Local)
    return IsoReading(*this) + OffsetText(DateTimeOffset(*this).Offset());
  return IsoReading(*this) + (_kind == DateTimeKind::Utc ? "Z" : "");
}

DateTime operator+(DateTime time, TimeSpan span) {
  // Adding as spans makes a 64-bit overflow throw before FromTicks checks the date range.
  return DateTime::FromTicks((TimeSpan::FromTicks(time._ticks) + span).Ticks(), time._kind);
}

DateTimeOffset::DateTimeOffset(DateTime time)
    : DateTimeOffset(time, time.Kind() == DateTimeKind::Utc
                               ? TimeSpan::Zero()
                               : Clock::LocalZone().OffsetAtLocal(time)) {}

DateTimeOffset::DateTimeOffset(DateTime reading, TimeSpan offset) : _offset(offset) {
  if (offset.Abs() >= chrono::days(1)) throw std::out_of_range("A UTC offset is less than a day.");
  // The offset is what the clock runs ahead of UTC, so it is subtracted: 10:00 at +02:00 is stored
  // as 08:00.
  _utc = ShiftClamped(reading, -offset, DateTimeKind::Utc);
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) {
  const std::optional<ParsedTime> parsed = ParseTime(text);
  if (!parsed) return std::nullopt;
  // Without an offset the kind decides: "Z" gives zero, a bare reading the local zone's offset.
  return parsed->Offset ? DateTimeOffset(parsed->Reading, *parsed->Offset)
                        : DateTimeOffset(parsed->Reading);
}

std::string DateTimeOffset::ToString() const {
  return Reading().ToString() + " " + OffsetText(_offset);
}

// UTC is written as "+00:00" here, where DateTime writes "Z".
std::string DateTimeOffset::ToIsoString() const {
  return IsoReading(Reading()) + OffsetText(_offset);
}

}  // namespace tessary
