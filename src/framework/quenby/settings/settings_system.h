// The framework's four player settings, kept in the user state. It only stores and announces them;
// applying a volume or a language is up to whoever listens.
#pragma once

#include <string>

#include "framework/quenby/user_state/user_state_system.h"

namespace tessary::quenby {

struct SettingsData {
  bool IsVibrationEnabled = true;
  float MusicVolume = 1;
  float SoundVolume = 1;
  std::string Language = "English";

  void Describe(Fields& f);
};

class ISettingsSystem {
 public:
  virtual ~ISettingsSystem() = default;

  virtual SettingsData GetSettingsData() const = 0;
  virtual void SetVibrationStateEnabled(bool isEnabled) = 0;
  // A slider sets the volume without persisting while it moves.
  virtual void SetMusicVolume(float volume, bool shouldPersist) = 0;
  virtual void SetSoundVolume(float volume, bool shouldPersist) = 0;
  virtual void SetLanguage(std::string language) = 0;

  Event<SettingsData> OnSettingsDataChanged;
};

class SettingsSystem final : public ISettingsSystem, public Owner {
 public:
  explicit SettingsSystem(IUserStateSystem& userStateSystem);

  SettingsData GetSettingsData() const override { return _stateHandler.Read(); }
  void SetVibrationStateEnabled(bool isEnabled) override;
  void SetMusicVolume(float volume, bool shouldPersist) override;
  void SetSoundVolume(float volume, bool shouldPersist) override;
  void SetLanguage(std::string language) override;

 private:
  template <class T>
  void Change(T SettingsData::* setting, T value, bool shouldPersist);
  void SetData(const SettingsData& data, bool shouldPersist);
  void OnSettingsDataMerged() { SetData(GetSettingsData(), true); }

  UserStateHandler<SettingsData> _stateHandler;
};

}  // namespace tessary::quenby
