#include "server/core/api.h"

#include <fmt/format.h>

#include "backend/connector/envelope/payload.h"
#include "backend/connector/errors.h"
#include "platform/core/config/app_config.h"
#include "platform/core/crypto/digest.h"
#include "platform/core/log/log.h"
#include "platform/core/time/clock.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"

namespace tessary::server {
namespace {

void CheckSignature(const Call& call, std::string_view uri) {
  const AppConfig& config = AppConfig::Current();
  const std::string ticket =
      orbell::ComputeTicket(config.SigningMixIn, call.Member("version"), uri,
                            call.Member("session"), call.Member("timestamp"));
  if (!ConstantTimeEquals(ticket, call.Member("ticket"))) {
    throw Refusal("invalid ticket", "The request is not signed correctly");
  }
  if (!ConstantTimeEquals(config.ApplicationKey, call.Member("applicationKey"))) {
    throw Refusal("unknown application", "The request is meant for another application");
  }
}

}  // namespace

std::string Call::Member(std::string_view name) const {
  return TryGetMember<std::string>(Envelope, name).value_or("");
}

std::string Call::Track(std::string_view key) const {
  const auto tracks = TryGetMember<std::vector<Json>>(Envelope, "tracks");
  for (const Json& track : tracks.value_or(std::vector<Json>())) {
    if (TryGetMember<std::string>(track, "key") == key)
      return TryGetMember<std::string>(track, "value").value_or("");
  }
  return {};
}

Api::Api(Database& database, server::Content& content) : _database(database), _content(content) {
  _database.InTransaction([this] { AddAllAreas(*this); });
}

void Api::Page(std::string prefix, std::function<Answer(const PageRequest&)> handler) {
  _pages[std::move(prefix)] = std::move(handler);
}

void Api::Form(std::string prefix, std::function<Answer(const FormRequest&)> handler) {
  _forms[std::move(prefix)] = std::move(handler);
}

std::optional<DateTime> Api::LastSeen(std::int64_t userId) const {
  const auto seen = _lastSeen.find(userId);
  return seen == _lastSeen.end() ? std::nullopt : std::optional(seen->second);
}

Reply Api::Post(std::string_view uri, const Json& envelope) {
  try {
    return {orbell::kStatusOk, Handle(uri, envelope)};
  } catch (const Refusal& refusal) {
    return ErrorReply(refusal);
  } catch (const DataError& error) {
    return ErrorReply({"bad request", error.what()});
  } catch (const std::exception& error) {
    Log::Error(fmt::format("[Server] {} failed: {}", uri, error.what()));
    return ErrorReply({orbell::ServerError::kInternalError, "See the server's log"});
  }
}

Answer Api::Get(std::string_view path, std::map<std::string, std::string> query) {
  try {
    for (const auto& [prefix, handler] : _pages) {
      if (path.starts_with(prefix))
        return handler({std::string(path.substr(prefix.size())), std::move(query)});
    }
    return {.Status = 404};
  } catch (const std::exception& error) {
    Log::Error(fmt::format("[Server] GET failed: {}", error.what()));
    return {.Status = 500};
  }
}

Answer Api::PostForm(std::string_view path, std::map<std::string, std::string> fields) {
  try {
    for (const auto& [prefix, handler] : _forms) {
      if (path.starts_with(prefix))
        return handler({std::string(path.substr(prefix.size())), std::move(fields)});
    }
    return {.Status = 404};
  } catch (const Refusal& refusal) {
    return {400, refusal.Description, "text/plain"};
  } catch (const std::exception& error) {
    Log::Error(fmt::format("[Server] form POST failed: {}", error.what()));
    return {.Status = 500};
  }
}

Reply Api::ErrorReply(const Refusal& refusal) {
  return {orbell::kStatusServerError,
          ToJson(orbell::ServerErrorResponse{refusal.what(), refusal.Description})};
}

Json Api::Handle(std::string_view uri, const Json& envelope) {
  const auto route = _routes.find(uri);
  if (route == _routes.end()) {
    throw Refusal("unknown endpoint", fmt::format("This server does not offer \"{}\"", uri));
  }
  Call call{*this, _database, _content, envelope, Clock::UtcNow()};
  CheckSignature(call, uri);
  for (const auto& work : BeforeRequest) work(_database, call.Now);

  Json answer;
  _database.InTransaction([&] {
    if (route->second.RequiresLogin) {
      call.UserId = Authenticate(call);
      _lastSeen[call.UserId] = call.Now;
    }
    answer = route->second.Handle(call);
  });

  Json& status = answer.as_object()["status"];
  if (!status.is_string() || status.get_string().empty()) status = "OK";
  return answer;
}

}  // namespace tessary::server
