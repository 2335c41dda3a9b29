// Decides when the server sees changed documents: in one batch, when a write is forced, three are
// waiting, or the last batch is more than five minutes old. It has no timer and never retries; what
// is left behind has a raised version on the device, and goes out at the next login.
#pragma once

#include <chrono>
#include <cstddef>

#include "backend/services/user_state/user_state_methods.h"

namespace tessary {
namespace vantor {
class ICommonMethods;
}

class ApplicationUserStateModel;
class MetaProgressionUserStateModel;
class PopupSchedulerUserStateModel;
class ShareTheGameUserStateModel;

class UserStateController final : public Owner {
 public:
  static constexpr std::size_t kAutoWriteAtUserStateAmount = 3;
  static constexpr std::chrono::minutes kMinutesBeforeAutoWrite{5};

  UserStateController(vantor::ICommonMethods& commonMethods,
                      vantor::IUserStateModule& userStateMethods,
                      ApplicationUserStateModel& application,
                      PopupSchedulerUserStateModel& popupScheduler,
                      MetaProgressionUserStateModel& metaProgression,
                      ShareTheGameUserStateModel& shareTheGame);

  void WritePlayerUserState(vantor::IUserStatePersistedData& userStateData,
                            bool forceWriteToServer);
  // The waiting documents, in the order they first changed.
  vantor::UserStateRecords GetUserStatesToWriteAsArray() const { return _userStatesToWrite; }

 private:
  bool ShouldWriteToServer(bool force) const;
  void WriteToServer(const vantor::UserStateRecords& documents);
  void UpdateLastWriteTime();
  void ClearUserStatesToWrite() { _userStatesToWrite.clear(); }

  vantor::IUserStateModule& _userStateMethods;
  vantor::UserStateRecords _userStatesToWrite;
  // On the device's clock.
  DateTime _lastWriteDateTime;
};

}  // namespace tessary
