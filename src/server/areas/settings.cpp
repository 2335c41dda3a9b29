// The client settings: each content/settings/KEY.json, with the server's time. All but the time,
// whether the caller accepted the terms and a debug console given to every player is the same for
// every player, so it is written and packed once for each version of the content.
#include <fmt/format.h>

#include "backend/connector/records/settings_records.h"
#include "platform/core/text/unicode.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"
#include "server/core/api.h"
#include "server/core/packed_text.h"

namespace tessary::server {
namespace {

// Who gets the debug console. A setting that names every player ("EveryPlayer": true, as for
// developers) lists the caller, so that a new account has it at once.
constexpr std::string_view kPermissions = "ExtendedPermissionsConfig";

// Stand in for what each answer has of its own while the rest is written.
constexpr std::string_view kOwnKey = "~own~";
constexpr std::int64_t kOwnTime = 7'777'777'777'777'777'777;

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

// The answer's text around what each request adds: the head is packed, and a request's own
// properties then follow it, the middle, its time and the tail.
struct SettingsText {
  PackedText Head;
  std::string Middle;
  std::string Tail;
  bool PermitsEveryPlayer = false;
};

SettingsText Write(Content& content) {
  orbell::Settings settings;
  auto& properties = settings.Properties.emplace();
  settings.BannerCampaigns.emplace();
  bool permitsEveryPlayer = false;
  for (const auto& [key, value] : content.Settings()) {
    if (key == kPermissions && NamesEveryPlayer(*value)) {
      permitsEveryPlayer = true;
      continue;
    }
    properties.push_back({key, WriteJson(*value)});
  }
  properties.push_back({std::string(kOwnKey), ""});
  settings.Timestamp = kOwnTime;
  Json answer = ToJson(settings);
  answer.as_object()["status"] = "OK";
  const std::string text = std::string(kByteOrderMark) + ToJsonText(answer);

  const std::string own = ToJsonText(orbell::SettingProperty{std::string(kOwnKey), ""});
  const std::size_t ownAt = text.find(own);
  const std::size_t timeAt = text.find(std::to_string(kOwnTime));
  if (ownAt == text.npos || timeAt == text.npos || timeAt < ownAt || text[ownAt - 1] != ',')
    throw std::logic_error("The settings are not written as expected");
  // What comes before the own property lacks the comma, which goes with each property.
  return {PackedText(std::string_view(text).substr(0, ownAt - 1)),
          text.substr(ownAt + own.size(), timeAt - ownAt - own.size()),
          text.substr(timeAt + std::to_string(kOwnTime).size()), permitsEveryPlayer};
}

// Nothing for a caller who is not logged in, which this request allows.
std::optional<std::int64_t> Caller(Call& call) {
  try {
    return Authenticate(call);
  } catch (const Refusal&) {
    return std::nullopt;
  }
}

}  // namespace

void AddSettings(Api& api) {
  api.Route<orbell::RequestSettings>([](Call& call, const orbell::RequestSettings&) {
    const auto text =
        call.Content.Kept<SettingsText>("settings answer", [&] { return Write(call.Content); });
    std::string rest;
    if (const auto caller = Caller(call)) {
      if (text->PermitsEveryPlayer) {
        rest += "," + ToJsonText(orbell::SettingProperty{std::string(kPermissions),
                                                         PermissionsOf(*caller)});
      }
      const bool accepted =
          call.Db.Exists("SELECT 1 FROM accounts WHERE id = ? AND accepted_terms <> 0", {*caller});
      rest += "," +
              ToJsonText(orbell::SettingProperty{"HasAcceptedTerms", accepted ? "true" : "false"});
    }
    rest += text->Middle + std::to_string(call.Now.ToUnixMilliseconds()) + text->Tail;
    return PackedAnswer{text->Head.Then(rest)};
  });
}

}  // namespace tessary::server
