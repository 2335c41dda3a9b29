#include "server/support/protocol_client.h"

#include "backend/connector/envelope/payload.h"
#include "platform/core/config/app_config.h"
#include "platform/core/text/bytes.h"
#include "platform/core/time/clock.h"

namespace tessary::server {

ProtocolClient::ProtocolClient(const std::string& address, std::string deviceId)
    : DeviceId(std::move(deviceId)), _http(address) {
  _http.set_keep_alive(true);
  _http.set_tcp_nodelay(true);
  _http.set_connection_timeout(5);
  _http.set_read_timeout(20);
}

Json ProtocolClient::Post(const std::string& uri, JsonObject envelope) {
  const AppConfig& config = AppConfig::Current();
  const std::string session = envelope.contains("session") && envelope["session"].is_string()
                                  ? std::string(envelope["session"].get_string())
                                  : "";
  envelope["applicationKey"] = config.ApplicationKey;
  envelope["version"] = "";
  // Stamped now, unless the envelope brings a stamp of its own.
  if (!envelope.contains("timestamp") || !envelope["timestamp"].is_string())
    envelope["timestamp"] = std::to_string(Clock::UtcNow().ToUnixMilliseconds());
  envelope["ticket"] = orbell::ComputeTicket(config.SigningMixIn, "", uri, session,
                                             envelope["timestamp"].as_string());
  if (!DeviceId.empty()) envelope["deviceId"] = DeviceId;
  const Bytes vector(16, 7);
  const auto answer = _http.Post(
      "/api/" + uri, {{"payload-session", ToHex(vector)}},
      BytesToText(orbell::EncodePayload(envelope, config.PayloadKey, vector)), "application/json");
  LastStatus = answer ? answer->status : 0;
  if (!answer || (answer->status != 200 && answer->status != 500)) return Json();
  try {
    return orbell::DecodePayload(AsBytes(answer->body), config.PayloadKey, vector);
  } catch (const std::exception&) {
    return Json();
  }
}

Json ProtocolClient::Register(const std::string& name, const std::string& password) {
  orbell::RequestRegister request;
  request.User.Username = name;
  request.User.Password = password;
  request.AcceptedTerms = true;
  const Json answer = Post("user/register", ToJson(request).as_object());
  Keep(answer);
  return answer;
}

Json ProtocolClient::Login(const std::string& name, const std::string& password) {
  orbell::RequestLogin request;
  request.User.Username = name;
  request.User.Password = password;
  const Json answer = Post("user/login", ToJson(request).as_object());
  Keep(answer);
  return answer;
}

void ProtocolClient::Keep(const Json& answer) {
  if (!ErrorOf(answer).empty()) return;
  UserId = TryGetMember<std::int64_t>(answer, "userId").value_or(0);
  Session = TryGetMember<std::string>(answer, "session").value_or("");
}

std::string ErrorOf(const Json& answer) {
  if (!answer.is_object()) return "no answer";
  const auto status = TryGetMember<std::string>(answer, "status");
  if (status == "OK" || status == "CACHE_OK") return "";
  return TryGetMember<std::string>(answer, "message").value_or("error");
}

}  // namespace tessary::server
