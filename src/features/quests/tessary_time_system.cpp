/*
 * Turns the server's clock into events. Each frame compares the current time with that of the
 * frame before and raises the largest unit that changed, followed by the smaller ones; each
 * passing minute also checks the stored last active date for a new day.
 */
#include "features/quests/tessary_time_system.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/application_user_state.h"
#include "foundation/motor/motor_events_provider.h"
#include "platform/core/async/main_loop.h"

namespace tessary::quests {

TessaryTimeSystem::TessaryTimeSystem(ApplicationUserStateModel& applicationUserStateModel,
                                     IMotorEventsProvider& motorEvents)
    : _applicationUserStateModel(applicationUserStateModel) {
  motorEvents.OnUpdate.Subscribe(*this, [this](Seconds) { OnUpdate(); });
}

void TessaryTimeSystem::OnUpdate() {
  const DateTime now = TimeUtility::GetCurrentServerTimeAsLocal();
  const DateTime previous = std::exchange(_previousTime, now);
  // Nothing here changes before the next second begins, so the frame loop may sleep till then.
  MainLoop& loop = MainLoop::Current();
  // At 0.3 seconds into a second the loop wakes 0.7 seconds later; exactly on a second, one full
  // second later.
  loop.WakeAt(loop.RealTime() +
              Seconds(TimeSpan::FromTicks(TimeSpan::kTicksPerSecond -
                                          now.Ticks() % TimeSpan::kTicksPerSecond)));
  // A clock that went back only moves the mark.
  if (now <= previous) return;
  // The first update compares with MinValue and so raises everything. A jump of three hours still
  // raises OnHourPassed only once.
  if (now.Date() != previous.Date() || now.Hour() != previous.Hour()) {
    OnHourPassed.Raise();
    MinutePassed();
    OnSecondPassed.Raise();
  } else if (now.Minute() != previous.Minute()) {
    MinutePassed();
    OnSecondPassed.Raise();
  } else if (now.Second() != previous.Second()) {
    OnSecondPassed.Raise();
  }
}

void TessaryTimeSystem::MinutePassed() {
  OnMinutePassed.Raise();
  TrySetNewDay();
}

void TessaryTimeSystem::TrySetNewDay() {
  const DateTime current = TimeUtility::GetCurrentServerTimeAsLocal();
  const DateTime lastActive = _applicationUserStateModel.GetLastActiveDate();
  const bool known = lastActive != DateTime::MinValue();
  if (known && current.Date() == lastActive.Date()) return;
  // Stored before the event, so listeners already see today's date. A first date is recorded
  // silently.
  _applicationUserStateModel.SetLastActiveDate(current);
  if (known) OnNewDay.Raise();
}

}  // namespace tessary::quests
