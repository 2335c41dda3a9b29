/*
 * Unforced changes only raise a flag, which the timer turns into one batched write however many
 * came within the second.
 */
#include "framework/quenby/user_state/user_state_server_synchronizer.h"

namespace tessary::quenby {

void UserStateServerSynchronizer::InitializeTimer() {
  _timeSystem.ScheduleTimer(*this, "Synchronize", kUpdateInterval, true, [this] {
    if (_hasUnsyncedData) WriteDataToServer();
  });
}

void UserStateServerSynchronizer::OnDataWritten(bool force) {
  _hasUnsyncedData = true;
  if (force) WriteDataToServer();
}

void UserStateServerSynchronizer::WriteDataToServer() {
  // Cleared first, so a change made during the request is sent by a later tick.
  _hasUnsyncedData = false;
  _userStatePersistence.RequestWriteAllPlayerUserStatesBatched()
      .IgnoreFailure();  // The module logs it.
}

}  // namespace tessary::quenby
