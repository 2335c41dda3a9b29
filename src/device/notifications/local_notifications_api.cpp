/*
 * Keeps a stored list of notifications in step with what the device has been asked to show. Init
 * has to succeed before anything can be scheduled. A new entry is sent first, takes the id that
 * the device returns, and joins a summary entry timed by the earliest of the others. Meanwhile a
 * loop keeps pushing back the entries meant for after the app closes, so that they come due once
 * the loop has stopped. Looking up the notification that opened the app can raise an event, and
 * its listeners may change the list in the middle of a call.
 */
#include "device/notifications/local_notifications_api.h"

#include <algorithm>
#include <limits>

#include "foundation/logging/core_logger.h"
#include "foundation/system/android_utils.h"
#include "platform/core/async/waits.h"
#include "platform/core/files/preferences.h"
#include "platform/core/random/guid.h"
#include "platform/core/text/format.h"
#include "platform/core/text/numbers.h"
#include "platform/core/time/clock.h"

namespace tessary::device {
namespace {

constexpr Seconds kDefaultRescheduleDelay = 30s;
// A pass runs at least this long before the shortest entry would fire, as far as the one-second
// floor in RescheduleDelay allows.
constexpr Seconds kMinRescheduleOffset = 10s;
constexpr const char* kChannelId = "KOL-Notifications";
constexpr std::string_view kAskedForPermission = "LocalNotifications.AskedForPermission";
constexpr int kFirstSdkLevelWithStatusBarList = 23;

void LogError(std::string_view message) { CoreLogger::LogError(message, kNotificationsLogTag); }
void LogWarning(std::string_view message) { CoreLogger::LogWarning(message, kNotificationsLogTag); }

// The device counts in numbers while the list keeps ids as text. Text that is no number becomes 0.
int DeviceIdOf(const NotificationData& data) { return TryParseInt(data.Id).value_or(0); }

}  // namespace

LocalNotificationsApi::LocalNotificationsApi(IMotorEventsProvider& motorEvents,
                                             INotificationService& service)
    : _service(service), _notifications(NotificationStore::Load()) {
  RemoveExpired();
  // Entries loaded from the store may be waiting for the app to close, so the loop has to run
  // before anything new is scheduled.
  RestartRescheduling();
  motorEvents.OnApplicationFocusChanged.Subscribe(*this, [this](bool focused) {
    // Only the flag changes. The response is kept, and its id still stops RefreshLastResponded
    // from raising it a second time.
    if (!focused && _lastResponded) _lastResponded->Expired = true;
  });
}

// The service only tells yes or no, so the stored mark separates a refusal from never having
// asked. While the first request is still open the answer is already Denied.
PermissionStatus LocalNotificationsApi::GetPermissionStatus() const {
  if (_service.HasPermission()) return PermissionStatus::Authorized;
  return Preferences::Shared().GetInt(kAskedForPermission) == 1 ? PermissionStatus::Denied
                                                                : PermissionStatus::NotDetermined;
}

void LocalNotificationsApi::RequestPermissions() {
  // The answer is not awaited; the mark below records that the question was put, not how it was
  // answered.
  _service.RequestPermission().Forget();
  Preferences::Shared().SetInt(kAskedForPermission, 1);
}

void LocalNotificationsApi::Init(const std::string& channelName,
                                 const std::string& channelDescription) {
  _service.RegisterChannelGroup({channelName, channelName, channelDescription});
  _defaultChannel = {.Id = kChannelId,
                     .Name = channelName,
                     .Description = channelDescription,
                     .Group = channelName};
  // On failure `_initialized` stays false, and ScheduleNotification then turns every request away.
  if (!_service.Initialize()) {
    LogError("The platform's notification service failed to initialise");
    return;
  }
  _service.RegisterChannel(_defaultChannel);
  CoreLogger::Log("The notification service is initialised", kNotificationsLogTag);
  _initialized = true;
  RefreshLastResponded();
}

// ForDevice reads the names at each send or update, so what the device already holds keeps its old
// icons until it is updated.
void LocalNotificationsApi::SetIconNames(std::string smallIcon, std::string largeIcon) {
  _smallIcon = std::move(smallIcon);
  _largeIcon = std::move(largeIcon);
}

std::optional<NotificationData> LocalNotificationsApi::ScheduleNotification(
    std::string key, std::string title, std::string body, int seconds, int badge,
    std::string intentData, bool afterAppClose) {
  if (!_initialized) {
    LogError("Notifications not initialized!");
    return std::nullopt;
  }
  // An entry that has already fired holds its key until RemoveExpired drops it, and nothing is
  // dropped here.
  if (std::ranges::count(_notifications, key, &NotificationData::Key) > 0) {
    LogError("Notification " + key + " already scheduled");
    return std::nullopt;
  }

  const DateTime now = Clock::Now();
  NotificationData data{.Key = std::move(key),
                        .Title = std::move(title),
                        .Body = std::move(body),
                        .Badge = badge,
                        .ScheduleTime = now,
                        .FireTime = now.AddSeconds(seconds),
                        .IntentData = std::move(intentData),
                        .ScheduleAfterAppClose = afterAppClose,
                        .SecondsAfterAppClose = seconds,
                        .Group = _defaultChannel.Group};
  // The id exists only once the device has taken the notification, so sending comes before
  // storing.
  data.Id = ToText(_service.Send(ForDevice(data), kChannelId));
  LogWarning(Format("Android notification will trigger in: {0}", seconds));
  // The entry must be in the list before the summary is brought in step, because EarliestFireTime
  // reads the list.
  _notifications.push_back(data);

  KeepSummaryInStep(data);
  // The running wait may be too long for the new entry. With 15 seconds after closing, the next
  // pass is due in 5, not at the end of a wait of 30.
  if (afterAppClose) RestartRescheduling();
  NotificationStore::Save(_notifications);
  return data;
}

// Turns the date into seconds from now and uses a new GUID as the key, so the duplicate check does
// not get in the way. The clamp keeps the cast to int in range for far-off dates; a past date
// gives a negative number.
std::optional<NotificationData> LocalNotificationsApi::ScheduleNotification(
    std::string title, std::string body, DateTime fireDate, int badge, std::string intentData,
    bool afterAppClose) {
  using Limits = std::numeric_limits<int>;
  const auto seconds = std::clamp<std::int64_t>((fireDate - Clock::Now()).WholeSeconds(),
                                                Limits::min(), Limits::max());
  return ScheduleNotification(Guid::NewGuid().ToString(), std::move(title), std::move(body),
                              static_cast<int>(seconds), badge, std::move(intentData),
                              afterAppClose);
}

// The result refers to the live list, so later calls that schedule or cancel change it under the
// caller.
const std::vector<NotificationData>& LocalNotificationsApi::GetScheduledNotifications() {
  RemoveExpired();
  return _notifications;
}

void LocalNotificationsApi::CancelAllNotifications() {
  _service.CancelAll();
  // The tapped notification is looked up in the list, so this has to come before the clear.
  RefreshLastResponded();
  _notifications.clear();
}

void LocalNotificationsApi::CancelLocalNotification(std::string key) {
  const auto found = std::ranges::find(_notifications, key, &NotificationData::Key);
  if (found == _notifications.end()) return;
  const NotificationData cancelled = *found;  // Whoever hears of the refresh may change the list.
  _service.Cancel(DeviceIdOf(cancelled));
  RefreshLastResponded();
  // Erases by value, because the refresh may have left `found` pointing nowhere.
  std::erase(_notifications, cancelled);
}

std::optional<LastRespondedNotificationData> LocalNotificationsApi::GetLastRespondedNotification() {
  RefreshLastResponded();
  return _lastResponded;
}

// Icons and group come from the current settings and not from the entry, so one loaded from the
// store is sent with today's values.
DeviceNotification LocalNotificationsApi::ForDevice(const NotificationData& data) const {
  return {.Title = data.Title,
          .Text = data.Body,
          .SmallIcon = _smallIcon,
          .LargeIcon = _largeIcon,
          .FireTime = data.FireTime,
          .Number = data.Badge,
          .IntentData = data.IntentData,
          .Group = _defaultChannel.Group,
          .GroupSummary = data.GroupSummary};
}

void LocalNotificationsApi::UpdateOnDevice(const NotificationData& data) {
  _service.Update(DeviceIdOf(data), ForDevice(data), _defaultChannel.Id);
}

// The pointer leads into the vector and is good only until the list next grows or shrinks. Null if
// there is no summary.
NotificationData* LocalNotificationsApi::FindSummary() {
  const auto summary = std::ranges::find_if(_notifications, &NotificationData::GroupSummary);
  return summary == _notifications.end() ? nullptr : &*summary;
}

// The summary is left out, or its own old time could hold it back. With entries at 10:00 and 9:30
// and a summary at 9:00 the result is 9:30; with no other entries it is the maximum date.
DateTime LocalNotificationsApi::EarliestFireTime() const {
  DateTime earliest = DateTime::MaxValue();
  for (const NotificationData& data : _notifications) {
    if (!data.GroupSummary) earliest = std::min(earliest, data.FireTime);
  }
  return earliest;
}

// `shown` is what the device displays, with the channel's name and description, while the entry
// added to the list carries the data of `added`.
void LocalNotificationsApi::KeepSummaryInStep(const NotificationData& added) {
  NotificationData shown{.Title = _defaultChannel.Name,
                         .Body = _defaultChannel.Description,
                         .FireTime = EarliestFireTime(),
                         .GroupSummary = true};
  if (const NotificationData* summary = FindSummary()) {
    // UpdateOnDevice finds its target by this id, so the fresh entry has to take over the
    // summary's.
    shown.Id = summary->Id;
    if (summary->FireTime != shown.FireTime) UpdateOnDevice(shown);
    return;
  }

  // A tap on the summary stands for a tap on the notification that brought it about.
  NotificationData summary = added;
  summary.Key = Guid::NewGuid().ToString();
  summary.Id = ToText(_service.Send(ForDevice(shown), kChannelId));
  summary.FireTime = shown.FireTime;
  // Without this the rescheduling loop would move the summary by its own delay; it has to follow
  // the earliest entry instead.
  summary.ScheduleAfterAppClose = false;
  summary.SecondsAfterAppClose = 0;
  summary.GroupSummary = true;
  _notifications.push_back(std::move(summary));
}

// Relies on Restart cancelling the token it gave before; otherwise each call would add one more
// loop.
void LocalNotificationsApi::RestartRescheduling() {
  RescheduleWhileRunning(_rescheduling.Restart()).Forget();
}

// The loop has no exit of its own, so the token has to end it. The delay is worked out anew for
// each pass and so follows changes to the list.
Task<> LocalNotificationsApi::RescheduleWhileRunning(CancellationToken token) {
  while (true) {
    co_await Delay(RescheduleDelay(), token);
    Reschedule();
  }
}

// The shortest entry sets the pace: 60 seconds after closing gives the default 30, 25 gives 15,
// and 5 gives -5, which is raised to 1.
Seconds LocalNotificationsApi::RescheduleDelay() const {
  Seconds delay = kDefaultRescheduleDelay;
  for (const NotificationData& data : _notifications) {
    if (data.ScheduleAfterAppClose)
      delay = std::min(delay, Seconds(data.SecondsAfterAppClose) - kMinRescheduleOffset);
  }
  // Every pass writes the store, so never once a frame.
  return std::max<Seconds>(delay, 1s);
}

// Sets each marked entry to its full delay from now. One of 60 seconds that was due at 12:01:00
// moves to 12:01:30 in a pass at 12:00:30; when the passes stop, the last time sent stands.
void LocalNotificationsApi::Reschedule() {
  bool moved = false;
  for (NotificationData& data : _notifications) {
    if (!data.ScheduleAfterAppClose) continue;
    const DateTime fireTime = Clock::Now().AddSeconds(data.SecondsAfterAppClose);
    LogWarning(
        Format("Reschedule notification {0} from {1} to {2}", data.Key, data.FireTime, fireTime));
    data.FireTime = fireTime;
    UpdateOnDevice(data);
    moved = true;
  }
  if (!moved) return;

  if (NotificationData* summary = FindSummary()) {
    // Has to follow the loop, since the earliest time depends on the moved entries.
    summary->FireTime = EarliestFireTime();
    UpdateOnDevice(*summary);
  }
  NotificationStore::Save(_notifications);
}

void LocalNotificationsApi::RemoveExpired() {
  // Done before anything is erased, so that a tap on an expired notification still finds its
  // entry.
  RefreshLastResponded();
  const DateTime now = Clock::Now();
  const auto removed = std::erase_if(_notifications, [&](const NotificationData& data) {
    // An entry that is due but still in the status bar can yet be tapped, so it stays. The status
    // bar is asked only about entries already due.
    return data.FireTime <= now && !IsInAndroidStatusBar(data.Id) && !data.GroupSummary;
  });
  if (removed == 0) return;
  // A summary with nothing left to sum up goes too.
  if (std::ranges::all_of(_notifications, &NotificationData::GroupSummary)) _notifications.clear();
  NotificationStore::Save(_notifications);
}

// False also stands for not knowing, on old systems or after a failure, and RemoveExpired then
// drops the due entry.
bool LocalNotificationsApi::IsInAndroidStatusBar(const std::string& id) const {
  if (AndroidUtils::GetSdkLevel() < kFirstSdkLevelWithStatusBarList) {
    LogError(
        "getSystemService is not supported on the minimum api level less than 23. Push "
        "notifications may not work correctly");
    return false;
  }
  try {
    return std::ranges::any_of(_service.ShownIds(), [&](int shown) { return ToText(shown) == id; });
  } catch (const std::exception& failure) {
    LogError(Format("Failed to get Android status bar notifications: {0}", failure.what()));
    return false;
  }
}

void LocalNotificationsApi::RefreshLastResponded() {
  std::optional<LastRespondedNotificationData> responded;
  if (const std::optional<int> openedId = _service.LastOpenedId()) {
    const std::string id = ToText(*openedId);
    // The same id means the same tap, which has been announced already.
    if (_lastResponded && _lastResponded->Notification.Id == id) return;
    const auto found = std::ranges::find(_notifications, id, &NotificationData::Id);
    if (found == _notifications.end()) {
      CoreLogger::LogError("Intent NotificationData not found");
    } else {
      // A copy, so the response outlives the cancelling of its entry.
      responded = {*found};
    }
  }
  // Going from a response to none is a change and is raised as nothing; having none before and
  // after is not.
  if (!responded && !_lastResponded) return;

  if (responded && responded->Notification.GroupSummary) {
    // The children are chosen by fire time alone.
    std::ranges::copy_if(
        _notifications, std::back_inserter(responded->ChildNotifications.emplace()),
        [now = Clock::Now()](const NotificationData& data) { return data.FireTime <= now; });
  }
  // Stored before the raise, because a listener may cancel notifications and so come back into
  // this method, which then finds nothing new and ends.
  _lastResponded = responded;
  OnLastRespondedNotificationChanged.Raise(responded);
}

}  // namespace tessary::device
