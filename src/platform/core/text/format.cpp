/*
 * Fills patterns in two layers. FormatArguments walks the pattern, copies plain text and hands
 * each braced item to FormatItem, which picks the argument, asks for its text in the item's style
 * and pads it. Styled numbers reach FormatNumber, where the style becomes a NumberStyle that
 * WriteNumber turns into digits; hexadecimal goes its own way. A pattern or number style that does
 * not parse throws FormatError.
 */
#include "platform/core/text/format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/core/text/numbers.h"
#include "platform/core/text/strings.h"

namespace tessary {
namespace {

constexpr size_t kNone = std::string_view::npos;
// Patterns come from remote settings too, so a width is bounded.
constexpr int kMaxWidth = 1000;

// What the styles other than hexadecimal come down to. "F2" sets both decimal counts to 2; "0.##"
// gives MinDigits 1, MinDecimals 0 and MaxDecimals 2.
struct NumberStyle {
  size_t MinDigits = 1;
  size_t MinDecimals = 0;
  size_t MaxDecimals = 0;
  bool Grouped = false;
  bool Percent = false;
};

size_t DigitsOf(std::string_view style, size_t fallback) {
  if (style.size() == 1) return fallback;
  // Reading into uint8_t bounds the count at 255, so "F300" throws.
  if (const auto digits = TryParseNumber<uint8_t>(style.substr(1))) return *digits;
  throw FormatError(style, "a number style");
}

NumberStyle ParsePicture(std::string_view picture) {
  if (picture.find_first_not_of("0#,.") != kNone) throw FormatError(picture, "a number style");
  const size_t point = picture.find('.');
  const std::string_view whole = picture.substr(0, point);
  const std::string_view decimals = point == kNone ? "" : picture.substr(point + 1);
  // "#,##0.0#" gives MinDigits 1, MinDecimals 1, MaxDecimals 2 and Grouped. Where the comma stands
  // in the whole part makes no difference.
  return {.MinDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
          .MinDecimals = static_cast<size_t>(std::ranges::count(decimals, '0')),
          .MaxDecimals = decimals.size(),
          .Grouped = Contains(whole, ",")};
}

NumberStyle ParseStyle(std::string_view style) {
  // front() needs a style that is not empty, which both callers check first.
  const char32_t letter = ToUpper(static_cast<char32_t>(style.front()));
  // At least one digit, or "D0" would write nothing for zero.
  if (letter == 'D') return {.MinDigits = std::max<size_t>(DigitsOf(style, 1), 1)};
  if (letter != 'F' && letter != 'N' && letter != 'P') return ParsePicture(style);
  const size_t decimals = DigitsOf(style, 2);
  return {.MinDecimals = decimals,
          .MaxDecimals = decimals,
          .Grouped = letter != 'F',
          .Percent = letter == 'P'};
}

std::string WriteNumber(long double value, const NumberStyle& style) {
  if (style.Percent) value *= 100;
  // A shown half goes away from zero, as people expect; the shortest form alone would go to even.
  const long double scale = std::pow(10.0L, static_cast<int>(style.MaxDecimals));
  // With the wanted decimals shifted into the whole part, one rounding settles all digits: 1234.5
  // as "N2" becomes 123450, is cut into "1234" and "50" and reads "1,234.50".
  const long double scaled = std::round(std::abs(value) * scale);

  // Zero starts without digits, so the picture "#" writes nothing for it.
  std::string whole = scaled == 0 ? "" : fmt::format("{:.0f}", scaled);
  const size_t width = style.MinDigits + style.MaxDecimals;
  // The zeros also keep the cut below in range: 0.05 as "F2" is "5", padded to "005".
  if (whole.size() < width) whole.insert(0, width - whole.size(), '0');
  std::string decimals = whole.substr(whole.size() - style.MaxDecimals);
  whole.resize(whole.size() - style.MaxDecimals);

  while (decimals.size() > style.MinDecimals && decimals.back() == '0') decimals.pop_back();
  // Goes from right to left, so a comma put in does not shift the places still to come: 1234567
  // takes one at 4, then at 1.
  for (size_t at = whole.size(); style.Grouped && at > 3;) whole.insert(at -= 3, ",");
  // A value that rounds to zero loses its sign: -0.001 as "F2" is "0.00".
  return fmt::format("{}{}{}{}{}", value < 0 && scaled != 0 ? "-" : "", whole,
                     decimals.empty() ? "" : ".", decimals, style.Percent ? " %" : "");
}

template <class Integer>
std::string FormatInteger(Integer value, std::string_view style) {
  if (style.empty()) return fmt::to_string(value);
  if (style.front() != 'x' && style.front() != 'X') return WriteNumber(value, ParseStyle(style));
  // Negative values show their 64-bit two's complement, so -1 gives sixteen digits "f".
  const std::string hex = fmt::format("{:0{}x}", static_cast<uint64_t>(value), DigitsOf(style, 1));
  return style.front() == 'X' ? ToUpper(hex) : hex;
}

// `item` is "index[,width][:style]".
std::optional<std::string> FormatItem(std::string_view item,
                                      std::span<const FormatArgument> arguments) {
  const size_t colon = item.find(':');
  // The style is cut off before the comma is sought, or "0:#,##0" would seem to have a width.
  const std::string_view head = item.substr(0, colon);
  const size_t comma = head.find(',');
  const auto index = TryParseNumber<size_t>(head.substr(0, comma));
  const auto width = comma == kNone ? 0 : TryParseInt(head.substr(comma + 1));
  if (!index || *index >= arguments.size() || !width || *width < -kMaxWidth || *width > kMaxWidth) {
    return std::nullopt;
  }

  std::string text = arguments[*index](colon == kNone ? "" : item.substr(colon + 1));
  const size_t length = CodePointCount(text);
  // Taking the larger length first keeps the unsigned subtraction from wrapping when the text is
  // wider than the item.
  const size_t padding = std::max(static_cast<size_t>(std::abs(*width)), length) - length;
  // A negative width puts the spaces after the text, a positive one before it.
  return text.insert(*width < 0 ? text.size() : 0, padding, ' ');
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view style) {
  return FormatInteger(value, style);
}
std::string FormatNumber(uint64_t value, std::string_view style) {
  return FormatInteger(value, style);
}

std::string FormatNumber(double value, std::string_view style) {
  if (style.empty() || !std::isfinite(value)) return fmt::to_string(value);
  return WriteNumber(value, ParseStyle(style));
}

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  std::string_view rest = pattern;
  for (size_t brace; (brace = rest.find_first_of("{}")) != kNone;) {
    text += rest.substr(0, brace);
    rest.remove_prefix(brace);
    // Doubled braces are tried first, so "{{0}}" comes out as "{0}" and uses no argument.
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += rest.front();
      rest.remove_prefix(2);
      continue;
    }
    const size_t close = rest.find('}');
    // A closing brace at 0 has no opener, and without any the item never ends.
    const auto item = close == 0 || close == kNone
                          ? std::nullopt
                          : FormatItem(rest.substr(1, close - 1), arguments);
    if (!item)
      throw FormatError(pattern, fmt::format("a pattern for {} arguments", arguments.size()));
    text += *item;
    rest.remove_prefix(close + 1);
  }
  return text += rest;
}

std::string FormatList(std::string_view pattern, std::span<const std::string> arguments) {
  std::vector<FormatArgument> texts;
  for (const std::string& argument : arguments) {
    // Refers to the caller's string, which outlives this call. An item's style has no effect here.
    texts.emplace_back([&argument](std::string_view) { return argument; });
  }
  return FormatArguments(pattern, texts);
}

}  // namespace tessary
