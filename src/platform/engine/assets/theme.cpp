/*
 * Reads the theme on construction and then answers lookups of colours and styles by name. A
 * missing theme file is no error and leaves the three built-in colours; an unknown element or a
 * repeated style throws. Styles are kept as pointers into the loaded file, so the catalog has to
 * keep that file in place.
 */
#include "platform/engine/assets/theme.h"

#include <charconv>

#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/assets/asset_element.h"

namespace tessary {

Theme::Theme()
    : _colors{{"white", Color::White()}, {"black", Color::Black()}, {"clear", Color::Clear()}} {
  constexpr std::string_view kKey = "theme/theme";
  AssetCatalog& assets = AssetCatalog::Current();
  if (!assets.FindFile(kKey, {".xml"})) return;

  for (const AssetElement& element : assets.LoadXml(kKey).Children) {
    if (element.Tag == "Colors") {
      for (const AssetAttribute& color : element.Attributes) {
        // Read in order, so a colour may build on one listed before it, and may replace a built-in
        // one.
        color.Blame([&] { _colors[color.Name] = GetColor(color.Value); });
      }
    } else if (element.Tag != "Style") {
      throw AssetError(element.Where, "a theme holds only <Colors> and <Style>");
    } else if (!_styles.try_emplace(element.Require("Name").Value, &element).second) {
      throw AssetError(element.Where, "there is already a style of this name");
    }
  }
}

Theme& Theme::Current() { return World::Current().System<Theme>(); }

std::optional<Color> Theme::FindColor(std::string_view text) const {
  const std::size_t slash = text.find('/');
  const auto named = _colors.find(text.substr(0, slash));
  const auto color = named != _colors.end() ? named->second : Color::FromHex(text.substr(0, slash));
  if (!color || slash == std::string_view::npos) return color;

  unsigned percent = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data() + slash + 1, end, percent);
  // The number must fill the rest of the text: "ink/", "ink/60%" and "ink/101" are no colours.
  if (parsed.ec != std::errc() || parsed.ptr != end || percent > 100) return std::nullopt;
  // Scales the opacity the colour already has: 0.5 at 60 percent gives 0.3.
  return color->WithAlpha(color->A * static_cast<float>(percent) / 100);
}

Color Theme::GetColor(std::string_view text) const {
  const std::optional<Color> color = FindColor(text);
  if (!color) throw AssetError(fmt::format("unknown colour '{}'", text));
  return *color;
}

const AssetElement* Theme::FindStyle(std::string_view name) const {
  const auto found = _styles.find(name);
  return found == _styles.end() ? nullptr : found->second;
}

}  // namespace tessary
