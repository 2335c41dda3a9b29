// The languages that the game is made in, and the remote setting that says which are offered.
#pragma once

#include <string>
#include <vector>

#include "app/shell/settings/application_setting.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

struct LanguageConfig {
  // As it is stored for the player: "en_US".
  std::string Locale;
  // Its folder of terms.
  std::string LocalizationLocale;
  // The device language that leads to it: "en".
  std::string SystemLanguage;
  Sprite Flag;

  void Describe(Fields& f);
};

class LanguagesConfig final : public Asset {
 public:
  // Both give the fallback for a language that is not listed.
  const LanguageConfig& GetLanguageConfig(std::string_view locale) const;
  const LanguageConfig& GetLanguageConfigOfDevice(std::string_view systemLanguage) const;
  const LanguageConfig& GetFallbackLanguageConfig() const { return _fallbackLanguage; }
  const std::vector<LanguageConfig>& GetAvailableLanguageConfigs() const { return _languages; }
  void Describe(Fields& f) override;

 private:
  const LanguageConfig& Find(std::string LanguageConfig::* member, std::string_view value) const;

  std::vector<LanguageConfig> _languages;
  LanguageConfig _fallbackLanguage;
};

struct LanguageSelectionData {
  // Whether the player may choose.
  bool Enabled = false;
  // In display order.
  std::vector<std::string> Locales;
  std::string DefaultLanguage;

  void Describe(Fields& f);
};

class LanguageSelectionConfig final : public ApplicationSetting<LanguageSelectionData> {
 public:
  explicit LanguageSelectionConfig(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "LanguageSelectionConfig") {}
};

}  // namespace tessary
