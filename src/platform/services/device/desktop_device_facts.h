// A desktop standing in for a phone. Each data directory counts as a device of its own.
#pragma once

#include <optional>

#include "platform/services/device/device_facts.h"

namespace tessary {

class DesktopDeviceFacts : public IDeviceFacts, public Owner {
 public:
  // The level whose behaviour the desktop services follow: channels, and permissions to ask for.
  static constexpr int kSdkLevel = 33;

  std::string DeviceId() const override;
  std::string AdvertisingId() const override;
  DeviceLocale Locale() const override;
  std::string TimeZoneId() const override;
  std::string Model() const override;
  std::string OperatingSystem() const override;
  int SdkLevel() const override { return kSdkLevel; }
  std::vector<DisplayMode> DisplayModes() const override;
  float CurrentRefreshRate() const override;

  // A window cannot change its monitor's rate, so the wish is only kept.
  Task<> RequestDisplayMode(int id) override;
  void RequestFrameRate(float rate) override { _requestedRate = rate; }
  std::optional<float> RequestedRate() const { return _requestedRate; }

 private:
  std::optional<float> _requestedRate;
};

}  // namespace tessary
