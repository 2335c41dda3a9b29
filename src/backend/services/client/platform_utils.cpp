#include "backend/services/client/platform_utils.h"

#include "foundation/logging/core_logger.h"
#include "platform/core/files/preferences.h"
#include "platform/core/random/guid.h"
#include "platform/services/device/device_facts.h"

namespace tessary::vantor {

ClientGeneratedId::ClientGeneratedId(bool generated, std::string id, std::string error) {
  if (!error.empty()) {
    Status = State::Error;
    ErrorMessage = std::move(error);
  } else if (!id.empty()) {
    Status = generated ? State::Generated : State::ReadFromDevice;
    Value = std::move(id);
  }
}

std::string IUtils::GetTimeZoneId() const { return IDeviceFacts::Current().TimeZoneId(); }

std::string UtilsAndroid::GetDeviceId() const { return IDeviceFacts::Current().DeviceId(); }
std::string UtilsAndroid::GetLocale() const { return IDeviceFacts::Current().Locale().ToString(); }

Task<std::string> UtilsGoogle::GetAdvertisingId() const {
  return Task<std::string>::Resolved(IDeviceFacts::Current().AdvertisingId());
}

std::string UtilsStandaloneMac::GetDeviceId() const { return Guid::NewGuid().ToString(); }

UtilsStub::UtilsStub(const VantorConfig& config) : _timeZoneId(config.GetEditorTimeZoneId()) {
  CoreLogger::Log("Not running on known platform. Using stub utils", "Vantor");
}

std::string UtilsStub::GetDeviceId() const {
  constexpr std::string_view kKey = "DeviceId";
  Preferences& preferences = Preferences::Shared();
  if (!preferences.HasKey(kKey)) preferences.SetString(kKey, Guid::NewGuid().ToString());
  return preferences.GetString(kKey);
}

}  // namespace tessary::vantor
