// The framework's haptics, switched by the vibration flag of the framework's settings.
#pragma once

#include "device/haptics/haptics_controller.h"
#include "framework/quenby/settings/settings_system.h"

namespace tessary::quenby {

class HapticsSystem final : public device::HapticsController {
 public:
  HapticsSystem(ISettingsSystem& settingsSystem, IHapticDevice& device)
      : HapticsController(device) {
    Follow(settingsSystem.GetSettingsData());
    settingsSystem.OnSettingsDataChanged.Subscribe(*this, &HapticsSystem::Follow);
  }

 private:
  void Follow(const SettingsData& settings) { SetHapticsEnabled(settings.IsVibrationEnabled); }
};

}  // namespace tessary::quenby
