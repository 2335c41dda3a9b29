// Sends the player's documents to the server within a second of a change. Until its timer is
// started, which waits for the server's own copy, only forced writes go out.
#pragma once

#include "framework/quenby/time/time_system.h"
#include "framework/quenby/user_state/user_state_persistence.h"

namespace tessary::quenby {

class UserStateServerSynchronizer final : public Owner {
 public:
  static constexpr Seconds kUpdateInterval = 1s;

  UserStateServerSynchronizer(ITimeSystem& timeSystem, IUserStatePersistence& userStatePersistence)
      : _timeSystem(timeSystem), _userStatePersistence(userStatePersistence) {}

  void InitializeTimer();
  void OnDataWritten(bool force);

 private:
  void WriteDataToServer();

  ITimeSystem& _timeSystem;
  IUserStatePersistence& _userStatePersistence;
  bool _hasUnsyncedData = true;  // The last run may have ended with changes unsent.
};

}  // namespace tessary::quenby
