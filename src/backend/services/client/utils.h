// The facts about the device and the application that go into every request.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "backend/services/client/platform_utils.h"
#include "backend/services/client/vantor_config.h"
#include "platform/core/async/task.h"
#include "platform/core/data/ordered_map.h"
#include "platform/core/time/date_time.h"

namespace tessary::vantor {

class IUtilsWrapper {
 public:
  virtual ~IUtilsWrapper() = default;

  virtual std::string GetVersion() const = 0;
  virtual std::string GetOperatingSystem() const = 0;
  virtual std::string GetDeviceModel() const = 0;
  virtual std::string GetDeviceId() const = 0;
  virtual std::string GetLocale() const = 0;
  virtual std::string GetTimeZoneId() const = 0;
  // Empty when the device has none.
  virtual Task<std::string> GetAdvertisingId() const = 0;
  virtual int GetApplicationId() const = 0;
  virtual std::string GetPlatform() const = 0;
  virtual std::string GetUserAgent() const = 0;
  virtual Environment GetEnvironment() const = 0;
  virtual ClientGeneratedId GetClientGeneratedId() const = 0;
};

class Utils final : public IUtilsWrapper, public Owner {
 public:
  // Without `implementation`, that of the configured store.
  explicit Utils(const VantorConfig& config, std::unique_ptr<IUtils> implementation = nullptr);

  std::string GetVersion() const override;
  std::string GetOperatingSystem() const override;
  std::string GetDeviceModel() const override;
  // Asked again for as long as the platform has given none.
  std::string GetDeviceId() const override;
  std::string GetLocale() const override { return _implementation->GetLocale(); }
  std::string GetTimeZoneId() const override { return _implementation->GetTimeZoneId(); }
  Task<std::string> GetAdvertisingId() const override;
  int GetApplicationId() const override { return _config.GetApplicationId(); }
  std::string GetPlatform() const override { return _implementation->GetPlatform(); }
  std::string GetUserAgent() const override;
  Environment GetEnvironment() const override { return _config.Environment; }
  ClientGeneratedId GetClientGeneratedId() const override { return _clientGeneratedId; }

  static DateTime ToUtcDateTime(std::int64_t utcMilliseconds) {
    return DateTime::FromUnixMilliseconds(utcMilliseconds);
  }
  static DateTime ToDateTime(std::int64_t utcMilliseconds) {
    return ToUtcDateTime(utcMilliseconds).ToLocalTime();
  }

 private:
  const VantorConfig& _config;
  std::unique_ptr<IUtils> _implementation;
  mutable std::string _deviceId;
  ClientGeneratedId _clientGeneratedId;
};

namespace UriExtensions {

// Nothing is unescaped. The values of a repeated key are joined with commas.
OrderedMap<std::string, std::string> GetQueryParameters(std::string_view uri);

}  // namespace UriExtensions
}  // namespace tessary::vantor
