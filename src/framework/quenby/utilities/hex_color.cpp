/*
 * Builds bold, coloured markup for a value, with "null" for an absent one, and reads hex text as a
 * colour.
 */
#include "framework/quenby/utilities/hex_color.h"

#include <fmt/format.h>

namespace tessary::quenby {

std::string ColorUtils::ApplyColor(const DynamicValue& value, std::string_view hex) {
  return fmt::format("<b><color={}>{}</color></b>", hex,
                     value.HasValue() ? value.ToString() : "null");
}

Color ColorUtils::HexToColor(std::string_view hex) {
  return Color::FromHex(hex).value_or(Color::White());
}

// Both "46A642" and "#46A642" are kept as "#46A642".
HexColor::HexColor(std::string_view hex) : _hex(hex.starts_with('#') ? "" : "#") { _hex += hex; }

}  // namespace tessary::quenby
