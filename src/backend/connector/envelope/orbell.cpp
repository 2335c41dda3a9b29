#include "backend/connector/envelope/orbell.h"

#include "backend/connector/envelope/payload.h"
#include "backend/connector/support/utils.h"
#include "platform/core/crypto/aes.h"
#include "platform/core/random/secure_random.h"

namespace tessary::orbell {

std::type_index AnswerRules::TypeTransition(std::type_index type) const {
  return HasTypeTransition(type) ? _transitions.at(type).Substitute : type;
}

bool AnswerRules::ReadInstead(const ValueType& type, void* address, const Json& json) {
  // A null stays an absent list: read as a lone value, it would give a list of one empty element.
  if (AutoSingleOrArrayConverter && type.Kind == ValueKind::List && !json.is_array() &&
      !json.is_null()) {
    ValueRef(type, address).Read(JsonArray(1, json), this);
    return true;
  }
  const auto transition = _transitions.find(*type.Info);
  if (transition == _transitions.end()) return false;
  transition->second.Read(json, address, this);
  return true;
}

void Orbell::AddGlobalTrackVar(GlobalTrackVar variable) {
  std::string key = variable.Key;
  _globalTrackVars.insert_or_assign(std::move(key), std::move(variable));
}

RawRequest Orbell::CreateRawRequest(RequestBase& envelope, const ValueRef& whole,
                                    const APIAttribute& api) const {
  for (const auto& [key, variable] : _globalTrackVars) envelope.AddGlobalTrackVar(variable);
  return {.QueueId = std::string(api.QueueId),
          .URI = std::string(api.Uri),
          .Persisted = api.Persisted,
          .Description = std::string(api.Description),
          .RequiresLogin = api.RequiresLogin,
          .AllowDuplicate = api.AllowDuplicate,
          .Data = whole.ToJson().as_object()};
}

void Orbell::SignRequest(RawRequest& request, std::string_view mixIn, std::int64_t timestamp) {
  const auto version = FromJson<std::string>(request.Data["version"]);
  const auto session = FromJson<std::string>(request.Data["session"]);
  const std::string stamp = std::to_string(timestamp);
  request.Data["ticket"] = ComputeTicket(mixIn, version, request.URI, session, stamp);
  request.Data["timestamp"] = stamp;
}

SerializedRequest Orbell::SerializeRequest(const RawRequest& request, ByteView key) {
  const Bytes vector = SecureRandomBytes(kAesBlockSize);
  return {.URI = request.URI,
          .Description = request.Description,
          .Persisted = request.Persisted,
          .EncryptionKey = {key.begin(), key.end()},
          .EncryptionSalt = vector,
          .EncryptedBody = EncodePayload(request.Data, key, vector)};
}

void Orbell::DeserializeResponse(ByteView body, const SerializedRequest& sent,
                                 const ValueRef& into) {
  if (!body.empty()) into.Read(DecodePayload(body, sent.EncryptionKey, sent.EncryptionSalt), this);
}

ServerError Orbell::DeserializeErrorResponse(ByteView body, const SerializedRequest& sent) {
  const Json json = DecodePayload(body, sent.EncryptionKey, sent.EncryptionSalt);
  return ServerError(FromJson<ServerErrorResponse>(AsObject(json)));
}

ServerError Orbell::DeserializeErrorResponse(std::string_view json) {
  return ServerError(FromJson<ServerErrorResponse>(AsObject(ParseJson(json))));
}

std::string Orbell::DeserializeResponseToString(ByteView key, ByteView vector, ByteView body) {
  return DecodePayloadText(body, key, vector);
}

ServerError Orbell::CreateInternalServerError(std::string_view description) {
  return {ServerError::kInternalError, description};
}

}  // namespace tessary::orbell
