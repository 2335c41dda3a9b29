/*
 * Reads and writes the text of dates and spans in pieces that a caller strings together. Each
 * reading step eats characters from the front of _rest; a required piece that is wrong clears
 * _fits, which no later step sets again. Writing goes through Expand, which hands runs of pattern
 * letters to the caller's FieldWriter.
 */
#include "platform/core/time/time_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/text/strings.h"
#include "platform/core/time/time_span.h"

namespace tessary::time_text {

bool Scanner::Accept(std::string_view choices) {
  if (AtEnd() || !Contains(choices, _rest.substr(0, 1))) return false;
  _rest.remove_prefix(1);
  return true;
}

bool Scanner::AcceptWord(std::string_view word) {
  if (!_rest.starts_with(word)) return false;
  _rest.remove_prefix(word.size());
  return true;
}

void Scanner::Expect(std::string_view choices) { _fits &= Accept(choices); }

// The result is capped at maxValue even when the reading is spoiled, so callers can go on
// computing: "75" read as minutes clears _fits and gives 59.
int Scanner::Number(size_t minDigits, size_t maxDigits, int maxValue) {
  int value = 0;
  size_t digits = 0;
  for (; digits < maxDigits && !AtEnd() && IsAsciiDigit(_rest.front()); ++digits) {
    value = value * 10 + (_rest.front() - '0');
    _rest.remove_prefix(1);
  }
  _fits &= digits >= minDigits && value <= maxValue;
  return std::min(value, maxValue);
}

int64_t Scanner::OptionalFraction() {
  if (!Accept(".")) return 0;
  _fits &= !AtEnd() && IsAsciiDigit(_rest.front());
  int64_t ticks = 0;
  // Once worth has been divided down to 0, further digits are still taken but add nothing.
  for (int64_t worth = TimeSpan::kTicksPerSecond; !AtEnd() && IsAsciiDigit(_rest.front());) {
    worth /= 10;
    ticks += worth * Number(1, 1, 9);
  }
  return ticks;
}

int64_t Scanner::TimeOfDay() {
  int64_t ticks = Number(1, 2, 23) * TimeSpan::kTicksPerHour;
  Expect(":");
  ticks += Number(1, 2, 59) * TimeSpan::kTicksPerMinute;
  if (Accept(":")) {
    ticks += Number(1, 2, 59) * TimeSpan::kTicksPerSecond;
    ticks += OptionalFraction();
  }
  return ticks;
}

std::string Expand(std::string_view pattern, const FieldWriter& field) {
  std::string text;
  bool quoted = false;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    size_t length = 1;
    if (letter == '\'') {
      quoted = !quoted;
    } else if (quoted) {
      text += letter;
    } else if (letter == '\\' && pattern.size() > 1) {
      text += pattern[length++];
    } else {
      // A run that reaches the end of the pattern gives npos, which min turns into the remaining
      // size.
      length = std::min(pattern.find_first_not_of(letter), pattern.size());
      text += field(letter, length).value_or(std::string(length, letter));
    }
    pattern.remove_prefix(length);
  }
  return text;
}

std::string Padded(int64_t value, size_t digits) {
  return fmt::format("{:0{}}", std::abs(value), digits);
}

std::string Fraction(int64_t ticks, size_t digits) {
  // Cuts and does not round: 1234567 ticks with 3 digits give "123". Padded drops the sign that %
  // keeps for negative ticks.
  return Padded(ticks % TimeSpan::kTicksPerSecond, 7).substr(0, digits);
}

}  // namespace tessary::time_text
