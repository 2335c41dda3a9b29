// The model of the settings screen, kept current.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/ui/settings/settings_system.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/services/service_base.h"

namespace tessary {

class LanguageSystem;
class TessaryQuestObjectiveTrackerSystem;

// A snapshot of the systems' values. Refresh overwrites every field, so a value written here
// directly lasts only until the next one. A changed switch is stored through SettingsSystem
// instead.
class SettingsModel final : public quenby::Model {
 public:
  quenby::Observable<bool> LanguageSelectionEnabled{*this, "LanguageSelectionEnabled"};
  quenby::Observable<bool> SfxEnabled{*this, "SfxEnabled"};
  quenby::Observable<bool> MusicEnabled{*this, "MusicEnabled"};
  quenby::Observable<bool> HapticFeedbackEnabled{*this, "HapticFeedbackEnabled"};
  quenby::Observable<bool> AutoRematchEnabled{*this, "AutoRematchEnabled"};
  quenby::Observable<std::int64_t> UserId{*this, "UserId"};
  quenby::Observable<std::string> Version{*this, "Version"};
  quenby::Observable<std::string> ServerEnvironment{*this, "ServerEnvironment"};
  quenby::Observable<bool> IsAsyncGame{*this, "IsAsyncGame"};
};

class SettingsService final : public quenby::SystemService<SettingsSystem, quenby::DataService<>> {
 public:
  // Refreshed first: the switches may have come from the server since.
  quenby::ModelPtr GetModel() override;
  // Called on the service and not on the system, because the click also counts towards a quest
  // objective.
  void SupportButtonClicked();

  void Inject(Container& container) override;

 private:
  void Initialize() override;
  // Writes into the same model object each time, so whoever holds the pointer from GetModel() sees
  // the new values.
  void Refresh();

  // Both pointers are null until Inject fills them, and Initialize already uses the language
  // system.
  TessaryQuestObjectiveTrackerSystem* _questTracker = nullptr;
  LanguageSystem* _languageSystem = nullptr;
  std::shared_ptr<SettingsModel> _model = std::make_shared<SettingsModel>();
};

}  // namespace tessary
