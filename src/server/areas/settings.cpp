// The client settings: each content/settings/KEY.json, with the server's time.
#include "backend/connector/records/settings_records.h"
#include "server/areas/areas.h"
#include "server/core/api.h"

namespace tessary::server {

void AddSettings(Api& api) {
  api.Route<orbell::RequestSettings>([](Call& call, const orbell::RequestSettings&) {
    orbell::Settings settings;
    settings.Timestamp = call.Now.ToUnixMilliseconds();
    for (const auto& [key, value] : call.Content.Settings())
      settings.Properties.push_back({key, WriteJson(*value)});
    return settings;
  });
}

}  // namespace tessary::server
