/*
 * Keeps one observable flag in step with the refill time in the user state. UpdateModel does the
 * work: it runs at the start, when the refill time changes, when the application regains focus and
 * when the wait for the refill ends, and reads the server clock afresh in each run. Losing focus
 * cancels the wait. The reminder takes a separate path and is built when the notifications
 * controller announces that it is about to schedule.
 */
#include "features/shop/free_currency/free_currency_service.h"

#include "app/shell/settings/meta_settings.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "device/notifications/local_notifications_controller.h"
#include "foundation/motor/motor_events_provider.h"
#include "platform/core/async/waits.h"

namespace tessary::shop::availability {
namespace {

// Registering and removing the reminder must use the same key, or a ready gift would leave its
// reminder behind.
constexpr char kLocalNotificationsKey[] = "FreeCurrencyAvailable";
constexpr char kDefaultLocalNotificationsBody[] =
    "💎 Shiny surprise! Your free gems are ready to claim!";
// So that the wait does not end just short of the server's clock.
constexpr Seconds kRefillMargin = 1s;

}  // namespace

void FreeCurrencyService::Inject(Container& container) {
  container.Fill(_userStateModel, _localNotificationsController, _freeCurrencyApplicationSetting,
                 _motorEventsProvider);
}

// Inject must have filled the pointers by now, since they are used here without a check.
void FreeCurrencyService::Initialize() {
  UpdateModel();
  _userStateModel->RefillTimeUpdated.Subscribe(*this, [this](DateTime) { UpdateModel(); });
  _motorEventsProvider->OnApplicationFocusChanged.Subscribe(
      *this, &FreeCurrencyService::OnApplicationFocusChanged);
  _localNotificationsController->OnWillScheduleNotifications.Subscribe(
      *this, &FreeCurrencyService::CreateLocalNotification);
}

void FreeCurrencyService::UpdateModel() {
  const TimeSpan wait = TimeUntilRefill();
  // A wait of exactly zero counts as available, which agrees with the >= in the shop model's
  // IsAvailable.
  const bool available = wait <= TimeSpan::Zero();
  _model->FreeCurrencyAvailable = available;
  if (available) {
    _localNotificationsController->RemoveRegisteredNotificationFromKey(kLocalNotificationsKey);
    _refillWait.Cancel();
  } else {
    // With 90 seconds left this wakes after 91, finds the wait at about minus one second and sets
    // the flag. If the refill time has moved on meanwhile, the same call simply starts another
    // wait.
    Delay(Seconds(wait) + kRefillMargin, _refillWait.Restart()).Then(*this, [this] {
      UpdateModel();
    });
  }
}

void FreeCurrencyService::OnApplicationFocusChanged(bool focused) {
  if (focused) {
    // The time spent away is accounted for here, because the wait is worked out again from the
    // clock and not resumed.
    UpdateModel();
  } else {
    _refillWait.Cancel();
  }
}

void FreeCurrencyService::CreateLocalNotification() {
  const TimeSpan wait = TimeUntilRefill();
  if (wait <= TimeSpan::Zero()) return;
  // TriggerTime is the span left until the refill, not a point in time.
  _localNotificationsController->RegisterLocalNotification({.Key = kLocalNotificationsKey,
                                                            .Title = "Tessary",
                                                            .Body = GetRandomNotificationBody(),
                                                            .TriggerTime = wait,
                                                            .Badge = 1});
}

std::string FreeCurrencyService::GetRandomNotificationBody() const {
  const FreeCurrencySettingData& settings = _freeCurrencyApplicationSetting->Settings();
  return device::PickNotificationBody(settings.NotificationKeys, settings.Notifications)
      .value_or(kDefaultLocalNotificationsBody);
}

TimeSpan FreeCurrencyService::TimeUntilRefill() const {
  return _userStateModel->RefillTime() - TimeUtility::GetCurrentServerTime();
}

}  // namespace tessary::shop::availability
