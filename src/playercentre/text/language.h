// The centre's fifteen languages, and their culture names.
#pragma once

#include <array>
#include <string_view>
#include "platform/core/data/enum_names.h"

namespace tessary::playercentre {

enum class Language { EN_US, PT_BR, ES, NO, DE, FR, DA, SV, TR, IT, NL, RU, PL, FI, EL };
TESSARY_ENUM(Language, EN_US, PT_BR, ES, NO, DE, FR, DA, SV, TR, IT, NL, RU, PL, FI, EL)

namespace CultureName {

inline constexpr std::array<std::string_view, 15> kLanguageCultureNames{
    "en-us", "pt-br", "es", "no", "de", "fr", "da", "sv", "tr", "it", "nl", "ru", "pl", "fi", "el"};

inline std::string_view GetCultureName(Language language) {
  return kLanguageCultureNames.at(static_cast<std::size_t>(language));
}

// The language whose name begins a locale such as "es-MX" or "pt_BR"; English without one.
Language GetLanguage(std::string_view culture);
// The other way round: the language whose name begins with `culture`, such as "pt".
Language ToLanguage(std::string_view culture);

}  // namespace CultureName

}  // namespace tessary::playercentre
