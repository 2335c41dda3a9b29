/*
 * Keeps the settings as one record in the user state. Each setter goes through Change to SetData,
 * which writes the record first and raises the event after it.
 */
#include "framework/quenby/settings/settings_system.h"

namespace tessary::quenby {

void SettingsData::Describe(Fields& f) {
  f("IsVibrationEnabled", IsVibrationEnabled)("MusicVolume", MusicVolume);
  f("SoundVolume", SoundVolume)("Language", Language);
}

// A merge of the user state ends in SetData as well, so listeners hear of merged settings as of
// any other change.
SettingsSystem::SettingsSystem(IUserStateSystem& userStateSystem)
    : _stateHandler(userStateSystem.RegisterNamespace<SettingsData>(
          *this, "Settings", [this] { OnSettingsDataMerged(); })) {}

template <class T>
void SettingsSystem::Change(T SettingsData::* setting, T value, bool shouldPersist) {
  SettingsData data = GetSettingsData();
  data.*setting = std::move(value);
  SetData(data, shouldPersist);
}

void SettingsSystem::SetVibrationStateEnabled(bool isEnabled) {
  Change(&SettingsData::IsVibrationEnabled, isEnabled, true);
}

void SettingsSystem::SetMusicVolume(float volume, bool shouldPersist) {
  Change(&SettingsData::MusicVolume, volume, shouldPersist);
}

void SettingsSystem::SetSoundVolume(float volume, bool shouldPersist) {
  Change(&SettingsData::SoundVolume, volume, shouldPersist);
}

void SettingsSystem::SetLanguage(std::string language) {
  Change(&SettingsData::Language, std::move(language), true);
}

void SettingsSystem::SetData(const SettingsData& data, bool shouldPersist) {
  _stateHandler.Write(data, shouldPersist);
  OnSettingsDataChanged.Raise(data);
}

}  // namespace tessary::quenby
