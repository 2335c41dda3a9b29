/*
 * Gathers changed documents and sends them to the server together. A model's write request arrives
 * in WritePlayerUserState, which queues the document and, once a batch is due, sends the whole
 * queue, restarts the interval and empties the queue. The queue refers to the models themselves,
 * so they must live while they wait in it.
 */
#include "app/shell/user_state/user_state_controller.h"

#include <algorithm>

#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/shell/user_state/share_the_game_user_state.h"
#include "foundation/logging/report_error.h"
#include "platform/core/time/clock.h"

namespace tessary {

UserStateController::UserStateController(vantor::ICommonMethods& commonMethods,
                                         vantor::IUserStateModule& userStateMethods,
                                         ApplicationUserStateModel& application,
                                         PopupSchedulerUserStateModel& popupScheduler,
                                         MetaProgressionUserStateModel& metaProgression,
                                         ShareTheGameUserStateModel& shareTheGame)
    : _userStateMethods(userStateMethods), _lastWriteDateTime(Clock::UtcNow()) {
  // Setup may call straight back into WritePlayerUserState with a write remembered from before, so
  // the members must be ready by now.
  application.Setup(*this, commonMethods);
  popupScheduler.Setup(*this);
  metaProgression.Setup(*this);
  shareTheGame.Setup(*this);
}

void UserStateController::WritePlayerUserState(vantor::IUserStatePersistedData& userStateData,
                                               bool forceWriteToServer) {
  // A document that changes again while waiting keeps its one place, so the limit counts different
  // documents.
  if (std::ranges::count(_userStatesToWrite, &userStateData) == 0)
    _userStatesToWrite.push_back(&userStateData);
  if (!ShouldWriteToServer(forceWriteToServer)) return;

  WriteToServer(GetUserStatesToWriteAsArray());
  // Also reached after a caught failure: the interval restarts and the batch leaves the queue.
  UpdateLastWriteTime();
  ClearUserStatesToWrite();
}

bool UserStateController::ShouldWriteToServer(bool force) const {
  // After a batch at 12:00, a lone change at 12:03 waits; the next request after 12:05 takes both
  // along.
  return force || _userStatesToWrite.size() >= kAutoWriteAtUserStateAmount ||
         Clock::UtcNow() > _lastWriteDateTime + kMinutesBeforeAutoWrite;
}

void UserStateController::WriteToServer(const vantor::UserStateRecords& documents) {
  if (documents.empty()) return;
  try {
    // The module logs a refusal.
    _userStateMethods.RequestWritePlayerUserStatesBatched(documents).IgnoreFailure();
  } catch (const std::exception& failure) {
    // Caught here so that a failing request does not break the local change that led to it.
    ReportError(failure.what());
  }
}

void UserStateController::UpdateLastWriteTime() { _lastWriteDateTime = Clock::UtcNow(); }

}  // namespace tessary
