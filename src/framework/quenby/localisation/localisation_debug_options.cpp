/*
 * Offers the system's languages in a drop-down and hands the selected one back to the system. Both
 * the starting index and the handler use the list copied at construction, so an index keeps its
 * meaning.
 */
#include "framework/quenby/localisation/localisation_debug_options.h"

#include <algorithm>

#include "framework/quenby/localisation/localisation_system.h"

namespace tessary::quenby {

LocalisationDebugOptions::LocalisationDebugOptions(ILocalisationSystem& localisationSystem)
    : _localisationSystem(localisationSystem), _languages(localisationSystem.Languages()) {
  const auto current = std::ranges::find(_languages, localisationSystem.CurrentLanguage());
  // A current language that is missing from the list gives -1, an index the handler ignores.
  CurrentLanguage = DropDownData(
      current == _languages.end() ? -1 : static_cast<int>(current - _languages.begin()),
      _languages);
  CurrentLanguage.OnOptionSelected.Subscribe(
      *this, &LocalisationDebugOptions::OnLanguageDropDownSelection);
}

void LocalisationDebugOptions::OnLanguageDropDownSelection(int index) {
  if (index >= 0 && index < static_cast<int>(_languages.size()))
    _localisationSystem.SetCurrentLanguage(_languages[static_cast<std::size_t>(index)]);
}

}  // namespace tessary::quenby
