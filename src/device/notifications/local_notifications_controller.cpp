/*
 * Turns what the features register into scheduled notifications at the moment the game loses
 * focus. Focus, pause and quit signals meet in one handler, which cancels, forgets the old
 * registrations and, on a loss of focus, asks for new ones through an event. These are scheduled
 * in order of time, with those due in the silent hours moved to their end and spaced out. A tap
 * comes back as an event from the API and leads to the action named by the notification's intent.
 */
#include "device/notifications/local_notifications_controller.h"

#include <algorithm>
#include <limits>

#include "foundation/logging/cdebug.h"
#include "platform/core/text/strings.h"
#include "platform/core/time/clock.h"
#include "platform/engine/scene/world.h"
#include "platform/services/reporting/crash_reporter.h"
#include "tracking/events/tracking_api.h"

namespace tessary::device {
namespace {

// The longest wait that the device can be asked for.
constexpr std::chrono::seconds kLongestDelay(std::numeric_limits<int>::max());

void ReportPast(const LocalNotification& notification, std::int64_t seconds) {
  const std::string message = Format(
      "LocalNotificationsController: Trying to schedule past notification. "
      "Notification Key: {0}, Title: {1}, Triggers in seconds: {2}.",
      notification.Key, notification.Title, seconds);
  CDebug::LogError(message);
  CrashReporter::LogException(message);
}

}  // namespace

LocalNotificationsController::LocalNotificationsController(
    vantor::ICommonMethods& commonMethods, ILocalNotificationsApi& localNotificationsApi,
    NotificationActionService& notificationActionService)
    : _commonMethods(commonMethods),
      _localNotificationsApi(localNotificationsApi),
      _notificationActionService(notificationActionService) {
  // Init comes first, as the API schedules nothing without it.
  _localNotificationsApi.Init("GameNotifications", "Local notifications for the game");
  _localNotificationsApi.SetIconNames("icon_0", "icon_1");
  // Clears what an earlier run left on the device.
  _localNotificationsApi.CancelAllNotifications();
  UpdateConfig();

  _commonMethods.OnSettingsUpdated.Subscribe(*this, [this] { UpdateConfig(); });
  _localNotificationsApi.OnLastRespondedNotificationChanged.Subscribe(
      *this, &LocalNotificationsController::OnTapped);
  World& world = World::Current();
  // One switch away can give more than one of these signals. The handler starts from nothing each
  // time, so a second run replaces the first one's notifications and does not double them.
  world.FocusChanged.Subscribe(*this, [this](bool focused) { OnApplicationFocusChange(focused); });
  world.PauseChanged.Subscribe(*this, [this](bool paused) { OnApplicationFocusChange(!paused); });
  world.Quitting.Subscribe(*this, [this] { OnApplicationFocusChange(false); });
}

void LocalNotificationsController::RegisterLocalNotification(LocalNotification notification) {
  // Done before the check below, so an invalid replacement removes the old registration as well.
  RemoveRegisteredNotificationFromKey(notification.Key);
  if (IsBlank(notification.Title) || IsBlank(notification.Body)) {
    CrashReporter::LogException("Invalid local notification data with key " + notification.Key);
    return;
  }
  _notifications.push_back(std::move(notification));
}

void LocalNotificationsController::RemoveRegisteredNotificationFromKey(const std::string& key) {
  // A key that was not registered here ends the call without touching the device.
  if (std::erase_if(_notifications, [&](const auto& other) { return other.Key == key; }) == 0)
    return;
  const auto& scheduled = _localNotificationsApi.GetScheduledNotifications();
  if (std::ranges::count(scheduled, key, &NotificationData::Key) > 0)
    _localNotificationsApi.CancelLocalNotification(key);
}

void LocalNotificationsController::UpdateConfig() {
  _localNotificationsConfig = _commonMethods.SettingsData().GetClientProperty(
      LocalNotificationsConfig::kKey, LocalNotificationsConfig());
}

LocalNotification LocalNotificationsController::MakeReminder() const {
  return {.Key = "ComeBackAndPlay01",
          .Title = "Tessary",
          .Body = _localNotificationsConfig.PickReminderBody(),
          .TriggerTime = std::clamp<std::chrono::seconds>(
              std::chrono::hours(_localNotificationsConfig.ReminderInHours), -kLongestDelay,
              kLongestDelay),
          .Badge = 1,
          .IntentData = ToJsonText(TestNotificationIntentData{
              .TestData = "This is my test of intent in notifications"})};
}

void LocalNotificationsController::OnApplicationFocusChange(bool focused) {
  // The flag falls when focus is lost, so a launch is tracked for each return, but once only if
  // two signals report the same return.
  if (focused && !_hasTrackedAppLaunchThisSession) tracking::TrackingApi::Trackapp_launch();
  _hasTrackedAppLaunchThisSession = focused;
  // The API looks for a tap inside this call, so OnTapped can run before the registrations are
  // cleared.
  _localNotificationsApi.CancelAllNotifications();
  _notifications.clear();
  if (!focused) ScheduleRegistered();
}

void LocalNotificationsController::ScheduleRegistered() {
  // Registered ahead of the event, so a listener can replace or remove the reminder by its key.
  RegisterLocalNotification(MakeReminder());
  OnWillScheduleNotifications.RaiseGuarded();

  std::vector<LocalNotification> ordered = _notifications;
  // Stable, so those with equal times keep the order in which they were registered.
  std::ranges::stable_sort(ordered, {}, &LocalNotification::TriggerTime);
  const LocalNotificationsConfig& config = _localNotificationsConfig;
  std::int64_t spacing = 0;
  for (const LocalNotification& notification : ordered) {
    std::int64_t seconds = std::clamp<std::int64_t>(notification.TriggerTime.WholeSeconds(),
                                                    -kLongestDelay.count(), kLongestDelay.count());
    const DateTime trigger = Clock::Now() + std::chrono::seconds(seconds);
    const bool silent = config.IsSilent(trigger);
    // With silence from 22 to 6 and an offset of 1800, focus lost at 20:00 and waits of 3 and 4
    // hours: the first moves from 23:00 to 05:59, the second from 00:00 to 05:59 plus 1800
    // seconds, which is 06:29.
    if (silent) seconds += spacing + config.TimeUntilEndOfSilence(trigger).WholeSeconds();
    // Tested after the shift, which can bring a past time into the future.
    if (seconds < 1) {
      ReportPast(notification, seconds);
      continue;
    }
    // The shift can exceed the range of int, hence the limit before the cast. The last argument
    // keeps the API's rescheduling loop off these entries.
    _localNotificationsApi.ScheduleNotification(
        notification.Key, notification.Title, notification.Body,
        static_cast<int>(std::min(seconds, kLongestDelay.count())), notification.Badge,
        notification.IntentData, false);
    // Grows only for silent ones that were scheduled and is not reset within the pass, so one due
    // in a later night is shifted by it too.
    if (silent) spacing += config.OffsetInSecondsAfterSilence;
  }
}

void LocalNotificationsController::OnTapped(
    const std::optional<LastRespondedNotificationData>& responded) {
  // `responded` is not part of the API's list, so it survives this. The API has already recorded
  // the response and does not raise it again from here.
  _localNotificationsApi.CancelAllNotifications();
  if (!responded || HasBeenConsumed(responded->Notification.Id)) return;
  const NotificationData& data = responded->Notification;
  // Without a readable intent no action runs and the id is not marked as consumed.
  if (const auto intent = GetIntentData<NotificationIntentData>(data)) {
    _notificationActionService.TryRunAction(*intent, data.IntentData);
    ConsumeNotification(data);
  }
}

}  // namespace tessary::device
