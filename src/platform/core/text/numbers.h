// Reading numbers and flags from text, whatever the locale. White space around the value and a
// leading "+" are allowed; anything else left over, or a value out of range, is no number.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/text/format_error.h"
#include "platform/core/text/strings.h"

namespace tessary {

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// Throws FormatError where TryParseNumber gives nothing.
template <class Number>
Number ParseNumber(std::string_view text) {
  if (const auto value = TryParseNumber<Number>(text)) return *value;
  throw FormatError(text, "a number in range");
}

inline std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }
inline int ParseInt(std::string_view text) { return ParseNumber<int>(text); }

// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace tessary
