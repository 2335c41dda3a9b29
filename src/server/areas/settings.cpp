// The client settings: each content/settings/KEY.json, with the server's time.
#include "backend/connector/records/settings_records.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"
#include "server/core/api.h"

namespace tessary::server {
namespace {

// Nothing for a caller who is not logged in, which this request allows.
std::optional<bool> HasAcceptedTerms(Call& call) {
  try {
    return call.Db.Exists("SELECT 1 FROM accounts WHERE id = ? AND accepted_terms",
                          {Authenticate(call)});
  } catch (const Refusal&) {
    return std::nullopt;
  }
}

}  // namespace

void AddSettings(Api& api) {
  api.Route<orbell::RequestSettings>([](Call& call, const orbell::RequestSettings&) {
    orbell::Settings settings;
    settings.Timestamp = call.Now.ToUnixMilliseconds();
    for (const auto& [key, value] : call.Content.Settings())
      settings.Properties.push_back({key, WriteJson(*value)});
    if (const auto accepted = HasAcceptedTerms(call))
      settings.Properties.push_back({"HasAcceptedTerms", *accepted ? "true" : "false"});
    return settings;
  });
}

}  // namespace tessary::server
