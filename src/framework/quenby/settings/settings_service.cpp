/*
 * Mirrors the settings system in one observable model and lets actions change the settings. An
 * action calls a setter of the service, which passes the value to the system; the system then
 * announces the whole record, and UpdateModel copies it into the model. The actions never write to
 * the model themselves.
 */
#include "framework/quenby/settings/settings_service.h"

namespace tessary::quenby {
namespace {

// The key is passed because the default one, the class name, is not what this service is
// registered under.
SettingsService& Settings() { return DefaultService<SettingsService>(SettingsService::kName); }

}  // namespace

void SettingsService::Initialize() {
  System().OnSettingsDataChanged.Subscribe(*this, &SettingsService::UpdateModel);
  // The event tells only of later changes, so the present settings are copied once here.
  UpdateModel(System().GetSettingsData());
}

void SettingsService::UpdateModel(const SettingsData& settingsData) {
  _model->IsVibrationEnabled = settingsData.IsVibrationEnabled;
  _model->MusicVolume = settingsData.MusicVolume;
  _model->SoundVolume = settingsData.SoundVolume;
  _model->Language = settingsData.Language;
}

void SetVolumeAction::Describe(Fields& f) {
  ControllerAction<>::Describe(f);
  f("ShouldPersist", _shouldPersist)("VolumeComponent", _volumeComponent)("VolumeValue", _volume);
}

Task<> SetMusicVolumeAction::Execute(Context /*context*/) {
  Settings().SetMusicVolume(Volume(), ShouldPersist());
  return {};
}

Task<> SetSoundVolumeAction::Execute(Context /*context*/) {
  Settings().SetSoundVolume(Volume(), ShouldPersist());
  return {};
}

void SetVibrationEnabledAction::Describe(Fields& f) {
  ControllerAction<>::Describe(f);
  f("VibrationEnabled", _vibrationEnabled);
}

Task<> SetVibrationEnabledAction::Execute(Context /*context*/) {
  Settings().SetVibrationEnabled(_vibrationEnabled);
  return {};
}

void SetLanguageAction::Describe(Fields& f) {
  ControllerAction<>::Describe(f);
  f("Language", _language);
}

Task<> SetLanguageAction::Execute(Context /*context*/) {
  Settings().SetLanguage(_language);
  return {};
}

}  // namespace tessary::quenby
