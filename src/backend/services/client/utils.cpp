#include "backend/services/client/utils.h"

#include <fmt/format.h>

#include <ranges>

#include "platform/core/text/format.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "platform/core/text/url.h"
#include "platform/services/device/device_facts.h"

namespace tessary::vantor {
namespace {

std::unique_ptr<IUtils> UtilsOf(AndroidStore store) {
  if (store == AndroidStore::Amazon) return std::make_unique<UtilsAmazon>();
  return std::make_unique<UtilsGoogle>();
}

}  // namespace

Utils::Utils(const VantorConfig& config, std::unique_ptr<IUtils> implementation)
    : _config(config),
      _implementation(implementation ? std::move(implementation) : UtilsOf(config.AndroidStore)),
      _deviceId(_implementation->GetDeviceId()),
      _clientGeneratedId(_implementation->GetClientGeneratedId()) {}

std::string Utils::GetDeviceId() const {
  if (_deviceId.empty()) _deviceId = _implementation->GetDeviceId();
  return _deviceId;
}

std::string Utils::GetVersion() const { return std::string(kAppVersion); }
std::string Utils::GetOperatingSystem() const { return IDeviceFacts::Current().OperatingSystem(); }
std::string Utils::GetDeviceModel() const { return IDeviceFacts::Current().Model(); }

Task<std::string> Utils::GetAdvertisingId() const {
  const std::string id = co_await _implementation->GetAdvertisingId();
  co_return id == "00000000-0000-0000-0000-000000000000" ? "" : id;
}

std::string Utils::GetUserAgent() const {
  return fmt::format("{}/{}/{}", ToTitleCase(GetPlatform()), _config.ApplicationName, GetVersion());
}

OrderedMap<std::string, std::string> UriExtensions::GetQueryParameters(std::string_view uri) {
  OrderedMap<std::string, std::string> parameters;
  for (const auto& piece : SplitAtAny(Url::TryParse(uri).value_or(Url()).Query, "&;")) {
    const auto parts = Split(piece, "=", EmptyPieces::Drop);
    if (parts.empty()) continue;
    const char* separator = parameters.contains(parts.front()) ? "," : "";
    parameters[parts.front()] += separator + Join(parts | std::views::drop(1), "=");
  }
  return parameters;
}

}  // namespace tessary::vantor
