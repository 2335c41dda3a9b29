/*
 * Finds the entry for a stored locale or a device language, and names the data's fields for
 * Fields. Both lookups go through Find, so a language that is not listed gives the fallback and
 * callers need no null check.
 */
#include "app/shell/language/languages_config.h"

#include <algorithm>

namespace tessary {

void LanguageConfig::Describe(Fields& f) {
  f("Locale", Locale)("LocalizationLocale", LocalizationLocale);
  f("SystemLanguage", SystemLanguage)("Flag", Flag);
}

const LanguageConfig& LanguagesConfig::GetLanguageConfig(std::string_view locale) const {
  return Find(&LanguageConfig::Locale, locale);
}

// Several entries may share a device language; the first listed wins. With "en_US" before "en_GB",
// both under "en", the device gets "en_US".
const LanguageConfig& LanguagesConfig::GetLanguageConfigOfDevice(
    std::string_view systemLanguage) const {
  return Find(&LanguageConfig::SystemLanguage, systemLanguage);
}

// The member pointer picks the field to compare, and the match is exact, including case. The
// reference leads into this asset.
const LanguageConfig& LanguagesConfig::Find(std::string LanguageConfig::* member,
                                            std::string_view value) const {
  const auto found = std::ranges::find(_languages, value, member);
  return found == _languages.end() ? _fallbackLanguage : *found;
}

void LanguagesConfig::Describe(Fields& f) {
  f("Languages", _languages)("FallbackLanguage", _fallbackLanguage);
}

void LanguageSelectionData::Describe(Fields& f) {
  f("Enabled", Enabled)("Locales", Locales)("DefaultLanguage", DefaultLanguage);
}

}  // namespace tessary
