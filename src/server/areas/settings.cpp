// The client settings: each content/settings/KEY.json, with the server's time.
#include "backend/connector/records/settings_records.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"
#include "server/core/api.h"

namespace tessary::server {
namespace {

// Who gets the debug console. A setting that names every player ("EveryPlayer": true, as for
// developers) lists the caller, so that a new account has it at once.
constexpr std::string_view kPermissions = "ExtendedPermissionsConfig";

bool NamesEveryPlayer(const Json& setting) {
  const Json* every = FindMember(setting, "EveryPlayer");
  return every && every->is_bool() && every->get_bool();
}

std::string PermissionsOf(std::int64_t userId) {
  JsonObject user;
  user["Owner"] = "every player";
  user["Id"] = userId;
  JsonObject permissions;
  permissions["Users"] = JsonArray{user};
  return WriteJson(permissions);
}

// Nothing for a caller who is not logged in, which this request allows.
std::optional<std::int64_t> Caller(Call& call) {
  try {
    return Authenticate(call);
  } catch (const Refusal&) {
    return std::nullopt;
  }
}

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
    for (const auto& [key, value] : call.Content.Settings()) {
      if (key == kPermissions && NamesEveryPlayer(*value)) {
        if (const auto caller = Caller(call))
          settings.Properties.push_back({key, PermissionsOf(*caller)});
        continue;
      }
      settings.Properties.push_back({key, WriteJson(*value)});
    }
    if (const auto accepted = HasAcceptedTerms(call))
      settings.Properties.push_back({"HasAcceptedTerms", *accepted ? "true" : "false"});
    return settings;
  });
}

}  // namespace tessary::server
