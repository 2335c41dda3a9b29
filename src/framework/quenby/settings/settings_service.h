// The framework's settings as a model, and the actions that change them. The game's settings centre
// has classes of the same names, so files call these FrameworkSettingsService and -Model.
#pragma once

#include <string>
#include <utility>

#include "framework/quenby/models/model.h"
#include "framework/quenby/ports/value_component.h"
#include "framework/quenby/services/service_base.h"
#include "framework/quenby/settings/settings_system.h"

namespace tessary::quenby {

class SettingsModel final : public Model {
 public:
  Observable<bool> IsVibrationEnabled{*this, "IsVibrationEnabled"};
  Observable<std::string> Language{*this, "Language"};
  Observable<float> SoundVolume{*this, "SoundVolume"};
  Observable<float> MusicVolume{*this, "MusicVolume"};
};

class SettingsService final : public SystemService<ISettingsSystem, DataService<>> {
 public:
  static constexpr const char* kName = "FrameworkSettingsService";

  ModelPtr GetModel() override { return _model; }

  void SetLanguage(std::string language) { System().SetLanguage(std::move(language)); }
  void SetMusicVolume(float volume, bool shouldPersist) {
    System().SetMusicVolume(volume, shouldPersist);
  }
  void SetSoundVolume(float volume, bool shouldPersist) {
    System().SetSoundVolume(volume, shouldPersist);
  }
  void SetVibrationEnabled(bool state) { System().SetVibrationStateEnabled(state); }

 private:
  void Initialize() override;
  void UpdateModel(const SettingsData& settingsData);

  std::shared_ptr<SettingsModel> _model = std::make_shared<SettingsModel>();
};

// The volume comes from a value component if one is named, else from the action itself.
class SetVolumeAction : public ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 protected:
  float Volume() const {
    return _volumeComponent ? _volumeComponent->GetValueAs<float>() : _volume;
  }
  bool ShouldPersist() const { return _shouldPersist; }

 private:
  bool _shouldPersist = false;
  Handle<ValueComponent> _volumeComponent;
  float _volume = 0;
};

class SetMusicVolumeAction final : public SetVolumeAction {
  Task<> Execute(Context context) override;
};

class SetSoundVolumeAction final : public SetVolumeAction {
  Task<> Execute(Context context) override;
};

class SetVibrationEnabledAction final : public ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(Context context) override;

  bool _vibrationEnabled = false;
};

class SetLanguageAction final : public ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(Context context) override;

  std::string _language;
};

}  // namespace tessary::quenby
