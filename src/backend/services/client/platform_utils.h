// How each kind of host answers for the device: one IUtils per app store, and two for development.
#pragma once

#include <string>

#include "backend/services/client/vantor_config.h"
#include "platform/core/async/task.h"
#include "platform/core/data/fields.h"

namespace tessary::vantor {

// An id that the client made up and keeps, on hosts that can keep one.
struct ClientGeneratedId {
  enum class State { Unavailable, Generated, ReadFromDevice, Error };

  ClientGeneratedId(bool generated, std::string id, std::string error);
  static ClientGeneratedId Error(std::string message) { return {false, "", std::move(message)}; }
  static ClientGeneratedId Unavailable() { return {false, "", ""}; }

  State Status = State::Unavailable;
  std::string Value;
  std::string ErrorMessage;
};

// The same as a platform bridge hands it over.
struct ClientGeneratedIdConfig {
  bool Generated = false;
  std::string Value;
  std::string Error;

  void Describe(Fields& f) { f("generated", Generated)("value", Value)("error", Error); }
};

class IUtils {
 public:
  virtual ~IUtils() = default;

  virtual std::string GetDeviceId() const = 0;
  virtual std::string GetLocale() const { return "en_US"; }
  virtual std::string GetPlatform() const = 0;
  virtual std::string GetTimeZoneId() const;
  virtual ClientGeneratedId GetClientGeneratedId() const {
    return ClientGeneratedId::Unavailable();
  }
  virtual Task<std::string> GetAdvertisingId() const { return Task<std::string>::Resolved(""); }
};

class UtilsAndroid : public IUtils {
 public:
  std::string GetDeviceId() const override;
  std::string GetLocale() const override;
  std::string GetPlatform() const override { return "androidunknown"; }
};

class UtilsGoogle final : public UtilsAndroid {
 public:
  std::string GetPlatform() const override { return "android"; }
  Task<std::string> GetAdvertisingId() const override;
};

class UtilsAmazon final : public UtilsAndroid {
 public:
  std::string GetPlatform() const override { return "amazon"; }
};

// A new device every time it is asked.
class UtilsStandaloneMac final : public IUtils {
 public:
  std::string GetDeviceId() const override;
  std::string GetPlatform() const override { return "mac"; }
};

class UtilsStub final : public IUtils {
 public:
  explicit UtilsStub(const VantorConfig& config);

  std::string GetDeviceId() const override;
  std::string GetPlatform() const override { return "android"; }
  std::string GetTimeZoneId() const override { return _timeZoneId; }

 private:
  std::string _timeZoneId;
};

// Which device a development host pretends to be.
struct EditorDevice {
  enum class DeviceIdType {
    ManualFixed,
    ManualEnvironmentSpecific,
    AutoFixed,
    AutoEnvironmentSpecific
  };

  std::string AdvertisingId;
  DeviceIdType IdType = DeviceIdType::ManualFixed;
  std::string DeviceId;
  PerEnvironment<std::string> DeviceIdEnvironmentSpecific;
  std::string DeviceIdPlayerPrefKeyFixed = "EDITOR_DEVICE_ID_FIXED";
  PerEnvironment<std::string> DeviceIdPlayerPrefKeysEnvironmentSpecific;
};

}  // namespace tessary::vantor
