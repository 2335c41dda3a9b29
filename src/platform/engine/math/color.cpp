/*
 * Reads colours from hex text, refusing malformed input, and writes them back with clamping and
 * rounding.
 */
#include "platform/engine/math/color.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

#include "platform/engine/math/vector.h"

namespace tessary {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Five or seven digits take the two-digit branch and then fail the length check.
  const std::size_t digits = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

  // Alpha keeps its 1 when the text has three channels.
  std::array channels{1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Parsing stops early at a non-hex character, so "1G" is refused.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
      return std::nullopt;
    }
    // "F" gives 15 / 15 = 1.
    channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B), byte(A));
}

}  // namespace tessary
