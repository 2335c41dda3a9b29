// The documents that the server keeps for a user. Constructors check their arguments and throw
// std::invalid_argument.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/connector/records/request.h"

namespace tessary::orbell {

// Carries a user's state documents to and from the server, one at a time or in batches. A document
// travels as JSON text inside the JSON of the body: a write request turns its Json into text when
// constructed, and GetData and GetUserState turn the received text into a T. The parameterized
// constructors check type, namespace and batch size; the default ones check nothing and leave the
// members to be filled later. All four requests name the same queue.
struct UserStateResponseElement {
  std::string Data;  // JSON, empty when the server has none
  std::int64_t RequestedUserId = 0;
  std::string Type;
  std::optional<std::string> Namespace;

  template <class T>
  T GetData() const {
    return ReadEmbeddedJson<T>(Data);
  }
  void Describe(Fields& f);
};

struct UserStateResponse : Response {
  std::string UserStateData;  // JSON, empty when the server has none
  std::int64_t RequestedUserId = 0;
  std::string Type;
  std::optional<std::string> Namespace;

  template <class T>
  T GetUserState() const {
    // Parses the text again on each call and keeps no result, so hold on to the value if it is
    // needed repeatedly.
    return ReadEmbeddedJson<T>(UserStateData);
  }
  void Describe(Fields& f);
};

struct UserStateBatchResponse : Response {
  std::vector<UserStateResponseElement> BatchedResponse;
  void Describe(Fields& f);
};

struct UserStateRequestElement {
  std::int64_t RequestedUserId = 0;
  std::string UserStateType;
  // nullopt means no namespace. That is not the same as an empty string, which the constructor
  // refuses.
  std::optional<std::string> UserStateNamespace;
  std::string UserStateData;  // JSON, empty in a read

  // Leaves the type empty, a value that the other constructor would refuse, so fill it before
  // sending.
  UserStateRequestElement() = default;
  // Leave data out for a read; the empty text then travels as null.
  UserStateRequestElement(std::int64_t requestedUserId, std::string type,
                          std::optional<std::string> nameSpace, std::string data = {});
  void Describe(Fields& f);
};

// Each check gives its argument back when it passes.
namespace UserStateValidator {
// The descriptions of both batched requests repeat this number as text, so change them together.
inline constexpr std::size_t kMaxUserStateBatchSize = 8;
std::string ValidateType(std::string type);
std::optional<std::string> ValidateNamespace(std::optional<std::string> nameSpace);
std::vector<UserStateRequestElement> ValidateBatchSize(std::vector<UserStateRequestElement> batch);
}  // namespace UserStateValidator

struct RequestReadUserStateBatched : Request<UserStateBatchResponse> {
  static constexpr APIAttribute kApi{
      .Uri = "userstate/readUserStateBatched",
      .QueueId = "userstate",
      .Description = "Reads the user state data from the server, max 8 user states"};
  std::vector<UserStateRequestElement> RequestBatch;

  RequestReadUserStateBatched() = default;
  // Throws for an empty batch or one of more than 8, so 20 states need three requests: 8, 8 and 4.
  // The batch is taken by value and moved through the check into the member.
  explicit RequestReadUserStateBatched(std::vector<UserStateRequestElement> batch)
      : RequestBatch(UserStateValidator::ValidateBatchSize(std::move(batch))) {}
  void Describe(Fields& f);
};

struct RequestWriteUserStateBatched : Request<UserStateBatchResponse> {
  static constexpr APIAttribute kApi{
      .Uri = "userstate/writeUserStateBatched",
      .QueueId = "userstate",
      .Description = "Writes the user state data to the server, max 8 user states"};
  std::vector<UserStateRequestElement> RequestBatch;

  RequestWriteUserStateBatched() = default;
  explicit RequestWriteUserStateBatched(std::vector<UserStateRequestElement> batch)
      : RequestBatch(UserStateValidator::ValidateBatchSize(std::move(batch))) {}
  void Describe(Fields& f);
};

struct RequestReadUserState2 : Request<UserStateResponse> {
  static constexpr APIAttribute kApi{
      .Uri = "userstate/readUserState2",
      .QueueId = "userstate",
      .Description = "Reads the user state data from the server, user state type required"};
  std::string UserStateType;
  std::optional<std::string> UserStateNamespace;

  RequestReadUserState2() = default;
  RequestReadUserState2(std::string type, std::optional<std::string> nameSpace);
  void Describe(Fields& f);
};

struct RequestWriteUserState2 : Request<UserStateResponse> {
  static constexpr APIAttribute kApi{
      .Uri = "userstate/writeUserState2",
      .QueueId = "userstate",
      .Description = "Writes the user state data from the server, user state type required"};
  // Must stay declared ahead of the type and namespace, or the constructor's initializers no
  // longer run in the order they are written.
  std::string UserStateData;
  std::string UserStateType;
  std::optional<std::string> UserStateNamespace;

  RequestWriteUserState2() = default;
  // Delegates with nullopt as the namespace, so the checks are in one place.
  RequestWriteUserState2(std::string type, const Json& userState)
      : RequestWriteUserState2(std::move(type), std::nullopt, userState) {}
  RequestWriteUserState2(std::string type, std::optional<std::string> nameSpace,
                         const Json& userState);
  void Describe(Fields& f);
};

}  // namespace tessary::orbell
