/*
 * Matches culture names by prefix in both directions, taking the first hit in the table's order
 * and English when nothing fits.
 */
#include "playercentre/text/language.h"

#include <algorithm>
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"

namespace tessary::playercentre {

namespace {

// The position found is cast straight to a Language, so table and enum must keep the same order.
Language FirstLanguage(const auto& matches) {
  const auto& names = CultureName::kLanguageCultureNames;
  const auto found = std::ranges::find_if(names, matches);
  return found == names.end() ? Language::EN_US : static_cast<Language>(found - names.begin());
}

}  // namespace

Language CultureName::GetLanguage(std::string_view culture) {
  const std::string wanted = ReplaceAll(ToLower(culture), "_", "-");
  // Norwegian Bokmål has the code "nb", which the table's "no" would miss.
  if (wanted.starts_with("nb")) return Language::NO;
  return FirstLanguage([&](std::string_view name) { return wanted.starts_with(name); });
}

Language CultureName::ToLanguage(std::string_view culture) {
  const std::string wanted = ToLower(culture);
  // "pt" finds "pt-br" at position 1, hence PT_BR.
  return FirstLanguage([&](std::string_view name) { return name.starts_with(wanted); });
}

}  // namespace tessary::playercentre
