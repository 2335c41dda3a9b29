#include "backend/connector/envelope/raw_request.h"

#include <fmt/format.h>

namespace tessary::orbell {

namespace {

struct ObjectAsText {
  static void Parse(std::string_view text, JsonObject& object) {
    object = AsObject(ParseJson(text));
  }
  static std::string Format(const JsonObject& object) { return WriteJson(object); }
};

}  // namespace

void RawRequest::Describe(Fields& f) {
  f("QueueId", QueueId)("URI", URI)("Persisted", Persisted);
  f("Description", Description, kNullIfEmpty)("RequiresLogin", RequiresLogin);
  f("LimitedRetries", LimitedRetries)("RetryLimit", RetryLimit)("Retries", Retries);
  f("AllowDuplicate", AllowDuplicate).With<ObjectAsText>("Json", Data);
}

std::string SerializedRequest::ToString() const {
  return fmt::format("command->{}, salt->{}, body->{}", URI, ToHex(EncryptionSalt, HexCase::Upper),
                     ToHex(EncryptedBody, HexCase::Upper));
}

}  // namespace tessary::orbell
