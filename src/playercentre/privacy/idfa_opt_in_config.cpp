/*
 * Turns the tracking prompt's setting into colours, texts and a popup type, and names the fields
 * under which its values are described. The constructors put in palette colours first. A text
 * lookup prefers the requested language and has the centre's built-in localisation as its last
 * resort.
 */
#include "playercentre/privacy/idfa_opt_in_config.h"

#include "platform/core/log/log.h"
#include "platform/core/text/format.h"
#include "platform/engine/assets/theme.h"
#include "playercentre/settings/kol_center_theme.h"
#include "playercentre/text/localisation.h"

namespace tessary::playercentre {

namespace {

// Keeps the first seven characters, the length of a # and six digits, so an alpha part after them
// is dropped.
std::string RgbText(Color color) { return color.ToHex().substr(0, 7); }

}  // namespace

Color ColorConfig::GetColor() const {
  if (const auto color = Color::FromHex(ColorText)) return *color;
  // Text that is not hex is looked up as a colour name in the current theme, so a setting can
  // refer to a theme colour.
  return Theme::Current().FindColor(ColorText).value_or(Color{0.5f, 0.5f, 0.5f, 1});
}

std::string TextConfig::GetText(Language language, Language fallbackLanguage,
                                std::string_view fallbackKey) const {
  std::string text;
  for (const LocalisationConfig& entry : Texts) {
    if (entry.GetLanguage() == language) {
      if (!entry.Value.empty()) return entry.Value;
      break;
    }
    // Notes the fallback text in the same pass; of several entries in that language, the last one
    // seen counts.
    if (entry.GetLanguage() == fallbackLanguage) text = entry.Value;
  }
  Log::Warning(
      Format("Localisation for {0} not found. Falling back to {1}", language, fallbackLanguage));
  // An empty key skips the built-in text, and the result may then be empty, with an error logged.
  if (text.empty() && !fallbackKey.empty()) {
    Log::Warning(Format(
        "Localisation for {0} not found. Falling back to built-in localisation with key: {1}",
        fallbackLanguage, fallbackKey));
    text = Localised(fallbackKey);
  }
  if (text.empty()) Log::Error("All localisation fallbacks failed!");
  return text;
}

void ButtonConfig::Describe(Fields& f) {
  TextConfig::Describe(f);
  f("backgroundColor", BackgroundColor);
}

std::string MultipleParagraphsConfig::GetParagraphText(std::size_t index, Language language,
                                                       Language fallbackLanguage,
                                                       std::string_view fallbackKey) const {
  // An index past the end goes straight to the built-in text without the warnings of GetText: with
  // two paragraphs, index 2 does so.
  return HasParagraph(index) ? Paragraphs[index].GetText(language, fallbackLanguage, fallbackKey)
                             : Localised(fallbackKey);
}

IdfaPlateConfig::IdfaPlateConfig() {
  // Defaults are held as text, the same form as in the setting, so GetColor resolves both alike.
  PlateTitle.ColorText = RgbText(KolPalette::kPink);
  PlateDescription.ColorText = PlateArrow.ColorText = RgbText(KolPalette::kWhite);
  PlateArrow.Enabled = true;
}

void IdfaPlateConfig::Describe(Fields& f) {
  f("plateTitle", PlateTitle)("plateDescription", PlateDescription)("plateArrow", PlateArrow);
}

IdfaOptInConfig::IdfaOptInConfig() {
  Overlay.ColorText = ButtonOk.ColorText = RgbText(KolPalette::kDarkBlue);
  Logo.ColorText = Description.ColorText = ButtonOk.BackgroundColor =
      RgbText(KolPalette::kLightBlue);
  Title.ColorText = RgbText(KolPalette::kPink);
}

IdfaPopupType IdfaOptInConfig::GetPopupType() const {
  // The native popup takes precedence: with this and UsePlate both set, the result is OnlyNative.
  if (OnlyOpenNativePopup) return IdfaPopupType::OnlyNative;
  return UsePlate ? IdfaPopupType::Plate : IdfaPopupType::CustomPopup;
}

void IdfaOptInConfig::Describe(Fields& f) {
  f("enabled", Enabled)("onlyEnableForNewUsers", OnlyEnableForNewUsers);
  f("onlyOpenNativePopup", OnlyOpenNativePopup)("usePlate", UsePlate);
  f("fanIdfaBypass", FanIdfaBypass)("overlay", Overlay)("logo", Logo)("title", Title);
  f("description", Description)("buttonOk", ButtonOk)("plateConfig", PlateConfig);
}

}  // namespace tessary::playercentre
