/*
 * Maps the user state records to their wire fields and checks the arguments of their constructors.
 * Each constructor passes the type and the namespace through UserStateValidator while it
 * initializes its members, so a bad value throws before an object exists. The Describe methods
 * check nothing: records that were default-constructed or changed afterwards are described as they
 * are. Text goes through Wire, so an empty string becomes null, while the optional namespace keeps
 * its plain options.
 */
#include "backend/connector/records/user_state_records.h"

#include <algorithm>
#include <stdexcept>
#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void UserStateResponseElement::Describe(Fields& f) {
  Wire{f}("userStateData", Data)("requestedUserId", RequestedUserId)("userStateType", Type);
  Wire{f}("userStateNamespace", Namespace);
}

void UserStateResponse::Describe(Fields& f) {
  // The base must be called by name, because this Describe hides it; without the call the fields
  // common to all answers would be missing from the table.
  Response::Describe(f);
  Wire{f}("userStateData", UserStateData)("requestedUserId", RequestedUserId);
  Wire{f}("userStateType", Type)("userStateNamespace", Namespace);
}

void UserStateBatchResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("batchedResponse", BatchedResponse, kSingleOrArray);
}

void UserStateRequestElement::Describe(Fields& f) {
  Wire{f}("requestedUserId", RequestedUserId)("userStateType", UserStateType);
  Wire{f}("userStateNamespace", UserStateNamespace)("userStateData", UserStateData);
}

void RequestReadUserStateBatched::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("requestBatch", RequestBatch);
}

void RequestWriteUserStateBatched::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("requestBatch", RequestBatch);
}

void RequestReadUserState2::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("userStateType", UserStateType)("userStateNamespace", UserStateNamespace);
  // A read has no data to send, but the field is still put into the table, with an empty Json as
  // its value.
  f.Property("userStateData", [] { return Json(); });
}

void RequestWriteUserState2::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("userStateData", UserStateData)("userStateType", UserStateType);
  Wire{f}("userStateNamespace", UserStateNamespace);
}

std::string UserStateValidator::ValidateType(std::string type) {
  if (type.empty()) throw std::invalid_argument("user state type must be provided");
  return type;
}

std::optional<std::string> UserStateValidator::ValidateNamespace(
    std::optional<std::string> nameSpace) {
  // Counted in bytes: 25 pass, 26 throw.
  constexpr std::size_t kMaxLength = 25;
  const auto allowed = [](char c) {
    // Spelled-out ASCII ranges do not depend on the locale, and bytes outside ASCII fail. "save_1"
    // passes, "save 1" does not.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  };
  // No namespace at all is valid and skips the checks, but a namespace that is present and empty
  // throws.
  if (nameSpace && (nameSpace->empty() || nameSpace->size() > kMaxLength ||
                    !std::ranges::all_of(*nameSpace, allowed))) {
    throw std::invalid_argument("Invalid namespace " + *nameSpace);
  }
  return nameSpace;
}

std::vector<UserStateRequestElement> UserStateValidator::ValidateBatchSize(
    std::vector<UserStateRequestElement> batch) {
  // Sizes 1 to 8 pass. Only the count is checked here, not the elements.
  if (batch.empty()) throw std::invalid_argument("minimum batch size error");
  if (batch.size() > kMaxUserStateBatchSize) throw std::invalid_argument("batch size too big");
  return batch;
}

// Members are initialized in the order of their declaration, so with both a bad type and a bad
// namespace the type's error is the one thrown.
UserStateRequestElement::UserStateRequestElement(std::int64_t requestedUserId, std::string type,
                                                 std::optional<std::string> nameSpace,
                                                 std::string data)
    : RequestedUserId(requestedUserId),
      UserStateType(UserStateValidator::ValidateType(std::move(type))),
      UserStateNamespace(UserStateValidator::ValidateNamespace(std::move(nameSpace))),
      UserStateData(std::move(data)) {}

RequestReadUserState2::RequestReadUserState2(std::string type, std::optional<std::string> nameSpace)
    : UserStateType(UserStateValidator::ValidateType(std::move(type))),
      UserStateNamespace(UserStateValidator::ValidateNamespace(std::move(nameSpace))) {}

RequestWriteUserState2::RequestWriteUserState2(std::string type,
                                               std::optional<std::string> nameSpace,
                                               const Json& userState)
    : UserStateData(WriteJson(userState)),
      UserStateType(UserStateValidator::ValidateType(std::move(type))),
      UserStateNamespace(UserStateValidator::ValidateNamespace(std::move(nameSpace))) {}

}  // namespace tessary::orbell
