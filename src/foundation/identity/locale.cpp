/*
 * Defines the known language codes and turns a platform's locale text into one of them. Parse cuts
 * the text down to its language, handles one alias and then searches All() with Equals.
 */
#include "foundation/identity/locale.h"

#include "platform/core/text/unicode.h"

namespace tessary {

constexpr Locale Locale::Default{"default"};
constexpr Locale Locale::English{"en"};
constexpr Locale Locale::Swedish{"sv"};
constexpr Locale Locale::Norwegian{"no"};
constexpr Locale Locale::Danish{"da"};
constexpr Locale Locale::Finish{"fi"};
constexpr Locale Locale::German{"de"};
constexpr Locale Locale::Dutch{"nl"};
constexpr Locale Locale::Italian{"it"};
constexpr Locale Locale::Spanish{"es"};
constexpr Locale Locale::French{"fr"};
constexpr Locale Locale::Portuguese{"pt"};
constexpr Locale Locale::Greek{"el"};
constexpr Locale Locale::Turkish{"tr"};
constexpr Locale Locale::Russian{"ru"};
constexpr Locale Locale::Polish{"pl"};

std::span<const Locale> Locale::All() {
  static constexpr Locale kAll[] = {Default, English, Swedish, Norwegian, Danish, Finish,
                                    German,  Dutch,   Italian, Spanish,   French, Portuguese,
                                    Greek,   Turkish, Russian, Polish};
  return kAll;
}

Locale Locale::Parse(std::string_view locale) {
  // "pt_BR" gives "pt". Without a separator, find_first_of returns npos and substr keeps the whole
  // text.
  const std::string_view language = locale.substr(0, locale.find_first_of("-_"));
  // "nb" is not in the table, so without this line "nb-NO" would end up as English.
  if (EqualsIgnoreCase(language, "nb")) return Norwegian;
  for (const Locale known : All()) {
    if (known.Equals(language)) return known;
  }
  // Empty text also ends here, so it gives English and not Default.
  return English;
}

bool Locale::Equals(std::string_view code) const { return EqualsIgnoreCase(_code, code); }

}  // namespace tessary
