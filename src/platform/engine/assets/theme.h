// The named colours and styles of assets/theme/theme.xml, which every asset file can use.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math/color.h"

namespace tessary {

struct AssetElement;

class Theme {
 public:
  Theme();
  static Theme& Current();

  // "teal", "#12A594", or either with an opacity in percent: "ink/60".
  std::optional<Color> FindColor(std::string_view text) const;
  // The same, but throws for a text that is no colour.
  Color GetColor(std::string_view text) const;

  // A style is a set of attributes.
  const AssetElement* FindStyle(std::string_view name) const;

 private:
  std::map<std::string, Color, std::less<>> _colors;
  std::map<std::string, const AssetElement*, std::less<>> _styles;
};

}  // namespace tessary
