// The client setting that describes the tracking prompt: for whom, in which design, and with which
// colours and texts. What the setting leaves out keeps the value given here.
#pragma once

#include "platform/engine/math/color.h"
#include "playercentre/privacy/version.h"
#include "playercentre/text/language.h"

namespace tessary::playercentre {

enum class IdfaPopupType { Plate, CustomPopup, OnlyNative };

struct ColorConfig {
  std::string ColorText;

  // Grey if the text is no colour.
  Color GetColor() const;
  void Describe(Fields& f) { f("color", ColorText); }
};

struct EnableColorConfig : ColorConfig {
  bool Enabled = false;
  void Describe(Fields& f) { f("color", ColorText)("enabled", Enabled); }
};

struct LocalisationConfig {
  std::string Culture, Value;

  Language GetLanguage() const { return CultureName::GetLanguage(Culture); }
  void Describe(Fields& f) { f("language", Culture)("value", Value); }
};

struct TextConfig : ColorConfig {
  std::vector<LocalisationConfig> Texts;

  // In that language, else in the other, else the centre's own text of that key.
  std::string GetText(Language language, Language fallbackLanguage,
                      std::string_view fallbackKey) const;
  void Describe(Fields& f) { f("color", ColorText)("localisation", Texts); }
};

struct ButtonConfig : TextConfig {
  std::string BackgroundColor;

  Color GetBackgroundColor() const { return ColorConfig{BackgroundColor}.GetColor(); }
  void Describe(Fields& f);
};

struct MultipleParagraphsConfig : ColorConfig {
  std::vector<TextConfig> Paragraphs;

  bool HasParagraph(std::size_t index) const { return index < Paragraphs.size(); }
  std::string GetParagraphText(std::size_t index, Language language, Language fallbackLanguage,
                               std::string_view fallbackKey) const;
  void Describe(Fields& f) { f("color", ColorText)("paragraphs", Paragraphs); }
};

struct IdfaPlateConfig {
  TextConfig PlateTitle, PlateDescription;
  EnableColorConfig PlateArrow;

  IdfaPlateConfig();
  void Describe(Fields& f);
};

struct FanIdfaBypassConfig {
  static constexpr const char* kDefaultMaxIosVersion = "14.4";

  bool Enabled = false;
  VersionConfig MaxIos{kDefaultMaxIosVersion};
  void Describe(Fields& f) { f("enabled", Enabled)("maxIos", MaxIos); }
};

struct IdfaOptInConfig {
  static constexpr std::string_view kKey = "CoreIdfaOptInConfig";

  bool Enabled = false;
  bool OnlyEnableForNewUsers = true;
  bool OnlyOpenNativePopup = false;
  bool UsePlate = false;
  FanIdfaBypassConfig FanIdfaBypass;
  ColorConfig Overlay, Logo;
  TextConfig Title;
  MultipleParagraphsConfig Description;
  ButtonConfig ButtonOk;
  IdfaPlateConfig PlateConfig;

  IdfaOptInConfig();
  IdfaPopupType GetPopupType() const;
  void Describe(Fields& f);
};

}  // namespace tessary::playercentre
