// Colours written as text, and the markup that paints a value in one.
#pragma once

#include <string>
#include <string_view>

#include "framework/quenby/ports/dynamic_value.h"
#include "platform/engine/math/color.h"

namespace tessary::quenby {

namespace ColorUtils {

std::string ApplyColor(const DynamicValue& value, std::string_view hex);
// White for a text that is no colour.
Color HexToColor(std::string_view hex);

}  // namespace ColorUtils

class HexColor {
 public:
  // With or without its "#".
  explicit HexColor(std::string_view hex);

  const std::string& Hex() const { return _hex; }
  Color ToColor() const { return ColorUtils::HexToColor(_hex); }
  std::string Apply(const DynamicValue& value) const { return ColorUtils::ApplyColor(value, _hex); }

 private:
  std::string _hex;
};

}  // namespace tessary::quenby
