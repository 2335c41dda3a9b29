// The user-state module: reads all of the player's documents in one batch at login, writes back
// those that are newer on the device, and offers batched reads and writes of up to eight.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "backend/connector/records/user_state_records.h"
#include "backend/services/client/vantor_methods.h"
#include "backend/services/user_state/user_state_persisted_data.h"

namespace tessary::vantor {

struct UserStateRequestData {
  std::int64_t RequestedUserId = 0;
  UserStateType Type = UserStateType::PrivateClientReadWrite;
  std::optional<std::string> Namespace;

  bool HasNamespace() const { return Namespace && !IsBlank(*Namespace); }
};

struct UserStateResponseData : UserStateRequestData {
  std::string DataStr;

  template <class T>
  T GetData() const {
    return FromJsonText<T>(DataStr);
  }
};

using UserStateResponses = std::vector<UserStateResponseData>;
using UserStateRecords = std::vector<IUserStatePersistedData*>;

// A batch of a bad size or with a bad namespace throws std::invalid_argument from the call itself.
class IUserStateModule {
 public:
  virtual ~IUserStateModule() = default;

  // The record of exactly that class. Null, with an error line, if there is none.
  template <class T>
  T* GetPersistedData() {
    return static_cast<T*>(GetPersistedData(typeid(T)));
  }

  // Changes no record.
  virtual Task<UserStateResponses> RequestReadUserStatesBatched(
      const std::vector<UserStateRequestData>& requestData) = 0;
  virtual Task<UserStateResponses> RequestWritePlayerUserStatesBatched(
      const UserStateRecords& dataToWrite) = 0;
  virtual Task<UserStateResponses> RequestWriteAllPlayerUserStatesBatched() = 0;

  // Changes one record and writes it at once.
  template <class T>
  Task<UserStateResponses> UpdateDataToServer(
      UserStatePersistedData<T>& record,
      const std::type_identity_t<std::function<void(T&)>>& updateData) {
    record.UpdateData(updateData);
    return RequestWritePlayerUserStatesBatched({&record});
  }

 protected:
  virtual IUserStatePersistedData* GetPersistedData(const std::type_info& type) = 0;
};

using UserStateRecordFactory = std::function<std::unique_ptr<IUserStatePersistedData>(Environment)>;

// For the module's configuration: `ModuleOf<UserStateMethods>(RecordsOf<A, B>())`.
template <class... Records>
std::vector<UserStateRecordFactory> RecordsOf() {
  return {[](Environment environment) { return std::make_unique<Records>(environment); }...};
}

class UserStateMethods final : public VantorMethods, public IUserStateModule {
 public:
  using KnownAs = ModuleTypes<IUserStateModule>;

  UserStateMethods(const VantorMethodsParams& params,
                   std::span<const UserStateRecordFactory> records);

  using IUserStateModule::GetPersistedData;
  IUserStatePersistedData* GetPersistedData(UserStateType type,
                                            const std::optional<std::string>& nameSpace);

  Task<UserStateResponses> RequestReadUserStatesBatched(
      const std::vector<UserStateRequestData>& requestData) override;
  Task<UserStateResponses> RequestWriteUserStatesBatched(std::int64_t userId,
                                                         const UserStateRecords& dataToWrite);
  Task<UserStateResponses> RequestWritePlayerUserStatesBatched(
      const UserStateRecords& dataToWrite) override;
  Task<UserStateResponses> RequestWriteAllPlayerUserStatesBatched() override;
  // The read of a login. Gives the answer of its write-back, which is empty if none was needed.
  Task<UserStateResponses> RequestReadAllPlayerUserStatesBatched();

  // Hands each of the player's documents to its record; gives those that ask to be written back.
  UserStateRecords UpdateLocalData(const UserStateResponses& documents);
  void ClearLocalData();

  void OnLogin(const LoginResult&) override;
  void OnLogout(bool clearPersistence) override;

 private:
  IUserStatePersistedData* GetPersistedData(const std::type_info& type) override;
  Task<UserStateResponses> ParseServerResponse(Task<orbell::UserStateBatchResponse> answer);

  IUserMethods& _user;
  std::vector<std::unique_ptr<IUserStatePersistedData>> _records;
};

}  // namespace tessary::vantor
