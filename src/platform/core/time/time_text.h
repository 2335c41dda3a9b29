// What dates and spans share in reading and writing their text forms.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessary::time_text {

// Reads a text piece by piece. One piece that does not fit spoils the whole reading, so callers
// check only once, at the end.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  // Takes the next character if it is one of `choices`.
  bool Accept(std::string_view choices);
  bool AcceptWord(std::string_view word);
  void Expect(std::string_view choices);
  int Number(size_t minDigits, size_t maxDigits, int maxValue);
  // ".1234567" as ticks; 0 when no fraction follows.
  int64_t OptionalFraction();
  // "hh:mm[:ss[.fffffff]]" as ticks.
  int64_t TimeOfDay();

  bool AtEnd() const { return _rest.empty(); }
  bool Succeeded() const { return _fits && AtEnd(); }

 private:
  std::string_view _rest;
  bool _fits = true;
};

// Gives the text for a run of one pattern letter, or nothing if the letter stands for itself.
using FieldWriter = std::function<std::optional<std::string>(char letter, size_t length)>;

// Expands a pattern like "yyyy-MM-dd". A backslash or single quotes keep letters literal.
std::string Expand(std::string_view pattern, const FieldWriter& field);

std::string Padded(int64_t value, size_t digits);
// The first `digits` decimals of the part of a second in `ticks`.
std::string Fraction(int64_t ticks, size_t digits);

}  // namespace tessary::time_text
