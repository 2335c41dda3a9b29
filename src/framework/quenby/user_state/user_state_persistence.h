// The framework's user-state document as the backend client's user-state module keeps it: on the
// device, and on the server in one batch with the player's other documents.
#pragma once

#include <functional>
#include <optional>

#include "backend/services/user_state/user_state_methods.h"
#include "framework/quenby/user_state/user_state_system_data.h"

namespace tessary::quenby {

class IUserStatePersistence {
 public:
  using ServerCopy = PersistedUserStateSystemData::ServerCopy;

  virtual ~IUserStatePersistence() = default;

  virtual Task<vantor::UserStateResponses> RequestWriteAllPlayerUserStatesBatched() = 0;
  // Runs, while `owner` lives, after each login's read of the server's copy.
  virtual void RegisterServerDataReceivedCallback(
      const Owner& owner, std::function<void(const ServerCopy&)> callback) = 0;
  // A fresh document while none is stored.
  virtual UserStateSystemData GetPersistedUserState() const = 0;
  // Into the file too, or else only until the next store or the next write to the server.
  virtual void Persist(UserStateSystemData document, bool toFile = true) = 0;
  // The last server copy, merged or not; nothing before the first login's read.
  virtual const std::optional<ServerCopy>& TryGetServerUpdates() const = 0;
  virtual bool IsSet() const = 0;
};

// The module has to list PersistedUserStateSystemData among its records.
class UserStatePersistence final : public IUserStatePersistence {
 public:
  explicit UserStatePersistence(vantor::IUserStateModule& userStateMethods)
      : _userStateMethods(userStateMethods) {}

  Task<vantor::UserStateResponses> RequestWriteAllPlayerUserStatesBatched() override {
    return _userStateMethods.RequestWriteAllPlayerUserStatesBatched();
  }
  void RegisterServerDataReceivedCallback(
      const Owner& owner, std::function<void(const ServerCopy&)> callback) override {
    Holder().ServerDataReceived.Subscribe(owner, std::move(callback));
  }
  UserStateSystemData GetPersistedUserState() const override { return Holder().GetOrCreateNew(); }
  void Persist(UserStateSystemData document, bool toFile) override {
    toFile ? Holder().Set(std::move(document)) : Holder().SetInMemory(std::move(document));
  }
  const std::optional<ServerCopy>& TryGetServerUpdates() const override {
    return Holder().LastDelivery();
  }
  bool IsSet() const override { return Holder().IsSet(); }

 private:
  PersistedUserStateSystemData& Holder() const;

  vantor::IUserStateModule& _userStateMethods;
};

}  // namespace tessary::quenby
