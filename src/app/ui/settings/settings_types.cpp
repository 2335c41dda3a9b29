/*
 * Adds the models, services, widgets and actions of three screens to the type registry in one
 * call, each under the C++ type that implements it.
 */
#include "app/ui/settings/settings_types.h"

#include "app/ui/settings/settings_widget.h"
#include "app/ui/statistics/statistics_widget.h"

namespace tessary {

void RegisterSettingsTypes(TypeRegistry& types) {
  types.Add<SettingsModel, SettingsService, SettingsWidget>();
  types.Add<LanguageModel, LanguagesModel, LanguageService, LocaleFlagImage>();
  types.Add<SelectLanguageAction, ResetSelectedLanguageAction, SaveLanguageAction>();
  types.Add<StatisticsService, TessaryStatisticsWidget>();
}

}  // namespace tessary
