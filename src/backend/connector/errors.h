// Why a request failed. A receiver is handed one as a value; an awaited request throws it.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/data/fields.h"

namespace tessary::orbell {

class Error : public std::exception {
 public:
  explicit Error(std::string message) : Message(std::move(message)) {}

  const char* what() const noexcept override { return Message.c_str(); }
  // A copy of the same class, for rejecting a task.
  virtual std::exception_ptr ToException() const { return std::make_exception_ptr(*this); }

  std::string Message;
};

using ErrorPtr = std::shared_ptr<const Error>;

// The body of an answer with status 500.
struct ServerErrorResponse {
  std::string Message;
  std::string Description;
  std::string Key;
  std::string DetailedKey;
  // The server's clock when it refused, in milliseconds since 1970; 0 if it did not say.
  std::int64_t ServerTime = 0;
  void Describe(Fields& f);
};

// The server understood the request and refused it.
class ServerError : public Error {
 public:
  static constexpr std::string_view kWrongPassword = "wrong password";
  static constexpr std::string_view kUnknownUsername = "unknown username";
  static constexpr std::string_view kUserAlreadyExists = "user already exists";
  static constexpr std::string_view kForceUpgrade = "force upgrade";
  static constexpr std::string_view kInternalError = "internal error";
  static constexpr std::string_view kWrongUser = "wrong user";
  static constexpr std::string_view kUserNotFound = "user_not_found";
  static constexpr std::string_view kInvalidReceipt = "invalid receipt";
  static constexpr std::string_view kEntityNotFound = "entity not found";
  static constexpr std::string_view kUserHasNoEmail = "user_has_no_email";
  static constexpr std::string_view kSendingEmailFailed = "cannot_send_mail";
  static constexpr std::string_view kInvalidTeamName = "invalid teamname";
  static constexpr std::string_view kExplicitContent = "explicit content";
  static constexpr std::string_view kDeviceAlreadyLinked = "device already linked";
  static constexpr std::string_view kEmailAlreadyRegistered = "email already registered";
  static constexpr std::string_view kInvalidEmailFormat = "email has an invalid format";
  static constexpr std::string_view kInvalidAccountToken = "invalid account token";
  static constexpr std::string_view kSubscriptionAlreadyRegistered =
      "subscription already registered";
  // The request was stamped too far from the server's clock, and nothing of it was done.
  static constexpr std::string_view kTicketOutOfTime = "ticket out of time";

  ServerError(std::string_view message, std::string_view description);
  explicit ServerError(const ServerErrorResponse& response);

  ServerErrorResponse ToResponse() const {
    return {ServerMessage, ServerDescription, ServerKey, ServerDetailedKey, ServerTime};
  }
  std::exception_ptr ToException() const override { return std::make_exception_ptr(*this); }

  std::string ServerMessage;
  std::string ServerDescription;
  std::string ServerKey;
  std::string ServerDetailedKey;
  std::int64_t ServerTime = 0;
};

enum class ConnectorErrorReason {
  ConnectionLost,  // limited retries ran out
  ConnectionNotFound,
  SerializationError,  // the request could not be signed, encrypted or started
  DeserializationError,
  InvalidHTTPStatusCode,
  DuplicateRequest,  // an equal request was waiting, and the endpoint allows only one
};

// No usable answer came.
class ConnectorError : public Error {
 public:
  ConnectorError(std::string message, ConnectorErrorReason reason)
      : Error(std::move(message)), Reason(reason) {}

  std::exception_ptr ToException() const override { return std::make_exception_ptr(*this); }

  ConnectorErrorReason Reason;
};

// Whether `error` is a ServerError with exactly this server message.
bool IsServerError(const Error& error, std::string_view message);
inline bool IsServerError(const ErrorPtr& error, std::string_view message) {
  return error && IsServerError(*error, message);
}

}  // namespace tessary::orbell
