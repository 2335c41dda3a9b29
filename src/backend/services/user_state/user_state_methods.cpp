/*
 * Keeps the player's documents in step with the server through batched requests. At login one read
 * asks for the document of each record; the answer is converted, UpdateLocalData hands each text
 * to its matching record, and the records that claim the newer copy go out in a second batch. Both
 * requests pass through ParseServerResponse, which logs their failures. The records are made in
 * the constructor and owned by the module until it is destroyed, so the raw pointers passed
 * between these steps stay valid.
 */
#include "backend/services/user_state/user_state_methods.h"

#include <fmt/format.h>

#include "backend/services/user/i_user_methods.h"
#include "foundation/logging/core_logger.h"

namespace tessary::vantor {
namespace {

constexpr std::string_view kTag = "UserState";

// Turns an empty or blank namespace into none, so that both forms match the same record in a
// lookup and look the same in the log.
std::optional<std::string> UnlessBlank(const std::optional<std::string>& nameSpace) {
  return nameSpace && !IsBlank(*nameSpace) ? nameSpace : std::nullopt;
}

std::string Line(std::string_view what, std::string_view type,
                 const std::optional<std::string>& nameSpace) {
  const auto named = UnlessBlank(nameSpace);
  return fmt::format("{} type: {}{}", what, type, named ? " with namespace: " + *named : "");
}

bool CanBeWritten(const IUserStatePersistedData& record) {
  if (record.Type() != UserStateType::PublicClientRead) return true;
  CoreLogger::LogError("Cannot write type: " + ToStringValue(record.Type()), kTag);
  return false;
}

}  // namespace

UserStateMethods::UserStateMethods(const VantorMethodsParams& params,
                                   std::span<const UserStateRecordFactory> records)
    : VantorMethods(params), _user(*params.UserMethods) {
  for (const auto& makeRecord : records) _records.push_back(makeRecord(params.GetEnvironment()));
}

IUserStatePersistedData* UserStateMethods::GetPersistedData(const std::type_info& type) {
  for (const auto& record : _records) {
    // typeid on a reference gives the object's dynamic class, so a subclass of the wanted class
    // does not match. The template in the header relies on this exact match for its static_cast.
    if (IUserStatePersistedData& candidate = *record; typeid(candidate) == type) return &candidate;
  }
  CoreLogger::LogError("PersistedData T not found!", kTag);
  return nullptr;
}

IUserStatePersistedData* UserStateMethods::GetPersistedData(
    UserStateType type, const std::optional<std::string>& nameSpace) {
  for (const auto& record : _records) {
    if (record->Type() == type && record->GetNamespace() == UnlessBlank(nameSpace))
      return record.get();
  }
  // No error line here: UpdateLocalData reports the miss itself, with the type and namespace.
  return nullptr;
}

Task<UserStateResponses> UserStateMethods::RequestReadUserStatesBatched(
    const std::vector<UserStateRequestData>& requestData) {
  std::vector<orbell::UserStateRequestElement> batch;
  for (const auto& [userId, type, nameSpace] : requestData) {
    CoreLogger::Log(Line("Will read", ToStringValue(type), nameSpace), kTag);
    batch.emplace_back(userId, ToStringValue(type), nameSpace);
  }
  // This is a plain function, not a coroutine, so a request that refuses its batch throws straight
  // to the caller. With co_await here the exception would land in the returned task instead.
  return ParseServerResponse(Send(orbell::RequestReadUserStateBatched(std::move(batch))));
}

Task<UserStateResponses> UserStateMethods::RequestWriteUserStatesBatched(
    std::int64_t userId, const UserStateRecords& dataToWrite) {
  std::vector<orbell::UserStateRequestElement> batch;
  for (const IUserStatePersistedData* record : dataToWrite) {
    // A read-only record is left out with an error line while the rest of the batch goes ahead, so
    // a write of all records may include some that are read-only.
    if (!CanBeWritten(*record)) continue;
    const std::string type = ToStringValue(record->Type());
    CoreLogger::Log(Line("Will write", type, record->GetNamespace()), kTag);
    batch.emplace_back(userId, type, record->GetNamespace(), record->GetDataString());
  }
  return ParseServerResponse(Send(orbell::RequestWriteUserStateBatched(std::move(batch))));
}

Task<UserStateResponses> UserStateMethods::RequestWritePlayerUserStatesBatched(
    const UserStateRecords& dataToWrite) {
  return RequestWriteUserStatesBatched(_user.GetUserId(), dataToWrite);
}

Task<UserStateResponses> UserStateMethods::RequestWriteAllPlayerUserStatesBatched() {
  UserStateRecords all;
  for (const auto& record : _records) all.push_back(record.get());
  return RequestWritePlayerUserStatesBatched(all);
}

Task<UserStateResponses> UserStateMethods::RequestReadAllPlayerUserStatesBatched() {
  std::vector<UserStateRequestData> all;
  for (const auto& record : _records)
    all.push_back({_user.GetUserId(), record->Type(), record->GetNamespace()});

  const UserStateRecords newer = UpdateLocalData(co_await RequestReadUserStatesBatched(all));
  // Nothing here is newer than the server's copy: no write is sent, and the login's read ends
  // there instead of failing every login on the empty batch.
  if (newer.empty()) co_return {};
  co_return co_await RequestWritePlayerUserStatesBatched(newer);
}

UserStateRecords UserStateMethods::UpdateLocalData(const UserStateResponses& documents) {
  UserStateRecords newer;
  for (const UserStateResponseData& document : documents) {
    // A batched read may name other users, whose documents must not reach the player's records.
    // The player's id is taken now, not from the time of the request.
    if (document.RequestedUserId != _user.GetUserId()) continue;
    const auto line = [&](std::string_view what) {
      return Line(what, EnumName(document.Type), document.Namespace);
    };

    CoreLogger::Log(line("Attempting to update local data for"), kTag);
    IUserStatePersistedData* record = GetPersistedData(document.Type, document.Namespace);
    if (!record) {
      CoreLogger::LogError(line("Didn't find local data for"), kTag);
      continue;
    }
    if (document.DataStr.empty()) CoreLogger::Log(line("No server data set for"), kTag);
    // Empty text is handed over too, because the record still has to decide whether its own copy
    // should be sent.
    if (record->UpdateFromServerData(document.DataStr) == ServerAction::WriteLocalState) {
      CoreLogger::Log(line("Updates made to local data for"), kTag);
      newer.push_back(record);
    } else {
      CoreLogger::Log(line("No updates made to local data for"), kTag);
    }
  }
  return newer;
}

void UserStateMethods::ClearLocalData() {
  for (const auto& record : _records) record->ClearMemoryAndFile();
}

void UserStateMethods::OnLogin(const LoginResult&) {
  // Stopping here keeps a module without records from requesting an empty batch.
  if (_records.empty())
    return CoreLogger::LogWarning("No user state reads requested on login", kTag);
  // A failed request has been logged already.
  RequestReadAllPlayerUserStatesBatched().Catch(*this, [](const VantorRequestException&) {});
}

void UserStateMethods::OnLogout(bool clearPersistence) {
  if (clearPersistence) ClearLocalData();
}

Task<UserStateResponses> UserStateMethods::ParseServerResponse(
    Task<orbell::UserStateBatchResponse> answer) {
  try {
    UserStateResponses documents;
    for (auto& element : (co_await answer).BatchedResponse) {
      const auto type = EnumUtils::TryParse<UserStateType>(element.Type);
      // One unknown type fails the whole answer, so none of its documents reaches a record.
      if (!type) throw std::out_of_range("type unsupported! " + element.Type);
      documents.push_back(
          {{element.RequestedUserId, *type, element.Namespace}, std::move(element.Data)});
    }
    co_return documents;
  } catch (const OperationCanceled&) {
    // Cancellation passes on without the error line that other exceptions get.
    throw;
  } catch (const std::exception& failure) {
    CoreLogger::LogException(failure, kTag);
    throw;
  }
}

}  // namespace tessary::vantor
