#include "backend/services/client/vantor_config.h"

#include <algorithm>

#include "platform/core/text/url.h"

namespace tessary::vantor {

std::string VantorConfig::GetServerUrl() const {
  constexpr PerEnvironment<std::string_view> kBuiltIn{
      "http://127.0.0.1:8752/api/", "http://127.0.0.1:8751/api/", "http://127.0.0.1:8750/api/"};
  const std::string& overrideUrl = GetApiUrlOverride();
  return IsApiUrlOverrideValid(overrideUrl) ? overrideUrl : std::string(kBuiltIn.In(Environment));
}

const std::string& VantorConfig::GetApiUrlOverride() const {
  return ApiUrlOverride.empty() ? ApiUrlOverrides.In(Environment) : ApiUrlOverride;
}

bool VantorConfig::IsApiUrlOverrideValid(std::string_view overrideUrl) {
  return Url::TryParse(overrideUrl) && overrideUrl.ends_with("/api/");
}

const AdConfig* VantorConfig::GetAdConfig() const {
  const auto found = std::ranges::find_if(AdConfigs, [this](const AdConfig& config) {
    return config.Platform == GetPlatform() && config.Environment == Environment;
  });
  return found == AdConfigs.end() ? nullptr : &*found;
}

std::string GetEnvironmentDirectoryName(Environment environment) {
  return environment == Environment::Production ? "" : EnumName(environment);
}

}  // namespace tessary::vantor
