/*
 * Builds the exception for a request that the server refused, from the fields of its answer or
 * from a bare message and description, and tests whether an error is one particular refusal.
 */
#include "backend/connector/errors.h"

#include <fmt/format.h>

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void ServerErrorResponse::Describe(Fields& f) {
  Wire{f}("message", Message)("description", Description)("key", Key)("detailedKey", DetailedKey)(
      "serverTime", ServerTime);
}

ServerError::ServerError(std::string_view message, std::string_view description)
    : Error(fmt::format("Server returned an error \"{}\" with description \"{}\"", message,
                        description)),
      ServerMessage(message),
      ServerDescription(description) {}

// The what() text is composed by the delegated constructor from message and description alone; the
// keys and the server time are only copied into members.
ServerError::ServerError(const ServerErrorResponse& response)
    : ServerError(response.Message, response.Description) {
  ServerKey = response.Key;
  ServerDetailedKey = response.DetailedKey;
  ServerTime = response.ServerTime;
}

// An error of another class gives false, and so does an empty message, even against a refusal
// whose own message is empty.
bool IsServerError(const Error& error, std::string_view message) {
  const auto* refusal = dynamic_cast<const ServerError*>(&error);
  return refusal && !message.empty() && refusal->ServerMessage == message;
}

}  // namespace tessary::orbell
