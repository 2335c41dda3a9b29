/*
 * Gathers the values of the settings and language systems into the one model that the settings
 * screen shows. Refresh is the single place that fills it: at initialization, on each settings
 * update, on a language change, and when an initialized service is asked for its model. Inject has
 * to run before that, since Refresh reads the language system.
 */
#include "app/ui/settings/settings_service.h"

#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/language/language_system.h"
#include "app/shell/user_state/application_user_state.h"
#include "platform/services/device/device_facts.h"

namespace tessary {

quenby::ModelPtr SettingsService::GetModel() {
  if (IsInitialized()) Refresh();
  return _model;
}

void SettingsService::SupportButtonClicked() {
  // The objective is updated for the click itself, even if there is no player centre to open.
  _questTracker->UpdateObjective(TessaryQuestObjectiveTypes::Type::visit_support_page);
  System().SupportButtonClicked();
}

void SettingsService::Inject(Container& container) {
  SystemService::Inject(container);
  container.Fill(_questTracker, _languageSystem);
}

void SettingsService::Initialize() {
  Refresh();
  System().OnSettingsUpdated.Subscribe(*this, &SettingsService::Refresh);
  _languageSystem->AddLanguageChangedListener(*this, [this] {
    Refresh();
    // Refresh has done its work by now, so the listener returns a task with nothing in it.
    return Task<>();
  });
}

void SettingsService::Refresh() {
  _model->LanguageSelectionEnabled = _languageSystem->IsLanguageSelectionEnabled();
  _model->SfxEnabled = System().GetSfxEnabled();
  _model->MusicEnabled = System().GetMusicEnabled();
  _model->HapticFeedbackEnabled = System().GetHapticFeedbackEnabled();
  _model->AutoRematchEnabled = System().GetAutoRematchEnabled();
  _model->UserId = System().GetUserId();
  _model->Version = std::string(kAppVersion);
  _model->ServerEnvironment = System().GetServerEnvironment();
  _model->IsAsyncGame = System().IsAsyncGame();
}

}  // namespace tessary
