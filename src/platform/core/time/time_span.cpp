/*
 * Builds time spans from scaled counts and text, writes them by pattern, and adds and subtracts
 * them with overflow checks. Parsing and printing share the scanner and pattern code of time_text
 * with DateTime.
 */
#include "platform/core/time/time_span.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/text/format_error.h"
#include "platform/core/text/strings.h"
#include "platform/core/time/time_text.h"

namespace tessary {
namespace {

// Keeps the product of days and ticks per day in TryParse within 64 bits.
constexpr int kMaxDays = TimeSpan::MaxValue().Days();

[[noreturn]] void ThrowTooLong() { throw std::out_of_range("The time span is too long."); }

}  // namespace

TimeSpan TimeSpan::Scaled(long double count, int64_t ticksPerUnit, int64_t divisor) {
  // For 1500 ms the duration constructor passes 10'000'000 and 1000: 1500 * 10'000'000 / 1000 is
  // 15'000'000 ticks.
  const long double ticks = std::round(count * ticksPerUnit / divisor);
  // Written as a negation so that NaN, which fails every comparison, throws too. Casting a value
  // out of range would be undefined.
  if (!(std::abs(ticks) < 0x1p63L)) ThrowTooLong();
  return FromTicks(static_cast<int64_t>(ticks));
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  text = Trim(text);
  const size_t colon = text.find(':');
  const bool hasTime = colon != std::string_view::npos;
  // A point before the first colon ends the days, as in "1.02:00"; in "02:00:00.5" it starts the
  // fraction. Without a colon the whole text is days.
  const bool hasDays = !hasTime || text.find('.') < colon;

  time_text::Scanner scanner(text);
  const bool negative = scanner.Accept("-");
  const int64_t days = hasDays ? scanner.Number(1, 8, kMaxDays) * kTicksPerDay : 0;
  if (hasDays && hasTime) scanner.Expect(".");
  const int64_t time = hasTime ? scanner.TimeOfDay() : 0;

  int64_t ticks = 0;
  // A negative span is summed downward, because MinValue reaches one tick further from zero than
  // MaxValue and could not be negated afterwards.
  const bool overflows = negative ? __builtin_sub_overflow(-days, time, &ticks)
                                  : __builtin_add_overflow(days, time, &ticks);
  if (overflows || !scanner.Succeeded()) return std::nullopt;
  return FromTicks(ticks);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  if (const auto span = TryParse(text)) return *span;
  throw FormatError(text, "a time span");
}

std::string TimeSpan::ToString() const {
  // The pattern overload omits the sign, so it is put in here: minus 90 minutes gives "-01:30:00".
  std::string pattern = _ticks < 0 ? "-" : "";
  if (Days() != 0) pattern += "d.";
  pattern += "hh:mm:ss";
  if (_ticks % kTicksPerSecond != 0) pattern += ".fffffff";
  return ToString(pattern);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  using time_text::Padded;
  return time_text::Expand(pattern,
                           [this](char letter, size_t length) -> std::optional<std::string> {
                             switch (letter) {
                               case 'd':
                                 return Padded(Days(), length);
                               case 'h':
                                 return Padded(Hours(), length);
                               case 'm':
                                 return Padded(Minutes(), length);
                               case 's':
                                 return Padded(Seconds(), length);
                               case 'f':
                                 return time_text::Fraction(_ticks, length);
                               default:
                                 return std::nullopt;
                             }
                           });
}

TimeSpan operator+(TimeSpan left, TimeSpan right) {
  // The operands are copies, so the caller's span is unchanged when this throws.
  if (__builtin_add_overflow(left._ticks, right._ticks, &left._ticks)) ThrowTooLong();
  return left;
}

TimeSpan operator-(TimeSpan left, TimeSpan right) {
  // Unary minus comes through here as well, so negating MinValue throws.
  if (__builtin_sub_overflow(left._ticks, right._ticks, &left._ticks)) ThrowTooLong();
  return left;
}

}  // namespace tessary
