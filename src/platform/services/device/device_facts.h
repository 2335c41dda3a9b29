// What the device says about itself, and what may be asked of its display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async/task.h"

namespace tessary {

inline constexpr std::string_view kAppVersion = "1.0.0";

struct DeviceLocale {
  std::string Language;  // "en"
  std::string Country;   // "US"; may be empty

  std::string ToString() const { return Language + "_" + Country; }
};

struct DisplayMode {
  int Id = 0;
  float RefreshRate = 0;
};

class IDeviceFacts {
 public:
  virtual ~IDeviceFacts() = default;

  // The desktop's, unless a DeviceFactsOverride lives.
  static IDeviceFacts& Current();

  // The same on every run.
  virtual std::string DeviceId() const = 0;
  // All zeros when the device gives none.
  virtual std::string AdvertisingId() const = 0;
  virtual DeviceLocale Locale() const = 0;
  virtual std::string TimeZoneId() const = 0;
  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;

  // The ones below throw, or fail their task, when the platform refuses.
  virtual int SdkLevel() const = 0;
  virtual std::vector<DisplayMode> DisplayModes() const = 0;
  // Of the display's current mode.
  virtual float CurrentRefreshRate() const = 0;
  // Takes effect on a later frame.
  virtual Task<> RequestDisplayMode(int id) = 0;
  virtual void RequestFrameRate(float rate) = 0;
};

// Makes other facts the current ones for as long as it lives.
class DeviceFactsOverride {
 public:
  explicit DeviceFactsOverride(IDeviceFacts& facts);
  ~DeviceFactsOverride();
  DeviceFactsOverride(const DeviceFactsOverride&) = delete;
  DeviceFactsOverride& operator=(const DeviceFactsOverride&) = delete;

 private:
  IDeviceFacts* _previous;
};

}  // namespace tessary
