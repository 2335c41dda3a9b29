// Schedules notifications on the device under one channel and one group summary, remembers them,
// and knows which one the app was opened from. Features go through LocalNotificationsController.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "device/notifications/notification_data.h"
#include "foundation/motor/motor_events_provider.h"
#include "platform/services/notifications/notification_service.h"

namespace tessary::device {

// NotDetermined means that the app has no permission and no request was recorded.
enum class PermissionStatus { NotDetermined, Denied, Authorized };

class ILocalNotificationsApi {
 public:
  virtual ~ILocalNotificationsApi() = default;

  virtual const Event<int, DeviceNotification>& OnNotificationReceived() const = 0;
  // Carries nothing when an earlier response no longer applies. It is raised from inside other
  // calls, among them the cancelling ones and GetScheduledNotifications, so a listener must expect
  // the list to be in use.
  Event<std::optional<LastRespondedNotificationData>> OnLastRespondedNotificationChanged;

  virtual PermissionStatus GetPermissionStatus() const = 0;
  // Returns before the user has answered; GetPermissionStatus tells the outcome later.
  virtual void RequestPermissions() = 0;

  // Comes before any scheduling. The channel's name also serves as the name of its group.
  virtual void Init(const std::string& channelName, const std::string& channelDescription) = 0;
  // Set these before scheduling, since they are read when a notification is sent.
  virtual void SetIconNames(std::string smallIcon, std::string largeIcon) = 0;

  // Nothing before Init, or if the key is scheduled already.
  virtual std::optional<NotificationData> ScheduleNotification(std::string key, std::string title,
                                                               std::string body, int seconds,
                                                               int badge, std::string intentData,
                                                               bool afterAppClose) = 0;
  // The key is made up inside, so a caller who may want to cancel has to keep the one in the
  // returned data.
  virtual std::optional<NotificationData> ScheduleNotification(std::string title, std::string body,
                                                               DateTime fireDate, int badge,
                                                               std::string intentData,
                                                               bool afterAppClose) = 0;
  // Those still to come or being shown.
  virtual const std::vector<NotificationData>& GetScheduledNotifications() = 0;
  // Both cancelling calls look for a new tap before entries leave the list, so they can raise the
  // event above.
  virtual void CancelAllNotifications() = 0;
  virtual void CancelLocalNotification(std::string key) = 0;
  virtual std::optional<LastRespondedNotificationData> GetLastRespondedNotification() = 0;
};

// Ties three things together: the device's service, the list with its store, and a background
// loop. The list is what a tap is matched against, so an entry has to stay in it for as long as it
// can be tapped.
class LocalNotificationsApi final : public ILocalNotificationsApi, public Owner {
 public:
  // Works on the stored list at once, without waiting for Init. Both arguments are held or
  // subscribed to by reference.
  LocalNotificationsApi(IMotorEventsProvider& motorEvents, INotificationService& service);

  const Event<int, DeviceNotification>& OnNotificationReceived() const override {
    // Passes on the service's own event, so what is heard here does not go through the list.
    return _service.OnReceived;
  }
  PermissionStatus GetPermissionStatus() const override;
  void RequestPermissions() override;
  void Init(const std::string& channelName, const std::string& channelDescription) override;
  void SetIconNames(std::string smallIcon, std::string largeIcon) override;
  std::optional<NotificationData> ScheduleNotification(std::string key, std::string title,
                                                       std::string body, int seconds, int badge,
                                                       std::string intentData,
                                                       bool afterAppClose) override;
  std::optional<NotificationData> ScheduleNotification(std::string title, std::string body,
                                                       DateTime fireDate, int badge,
                                                       std::string intentData,
                                                       bool afterAppClose) override;
  const std::vector<NotificationData>& GetScheduledNotifications() override;
  void CancelAllNotifications() override;
  void CancelLocalNotification(std::string key) override;
  std::optional<LastRespondedNotificationData> GetLastRespondedNotification() override;

 private:
  DeviceNotification ForDevice(const NotificationData& data) const;
  void UpdateOnDevice(const NotificationData& data);
  NotificationData* FindSummary();
  DateTime EarliestFireTime() const;
  // Call it after the new entry is in the list; it adds the summary if there is none.
  void KeepSummaryInStep(const NotificationData& added);

  void RestartRescheduling();
  Task<> RescheduleWhileRunning(CancellationToken token);
  Seconds RescheduleDelay() const;
  void Reschedule();

  // Can raise the response event before it erases.
  void RemoveExpired();
  bool IsInAndroidStatusBar(const std::string& id) const;
  void RefreshLastResponded();

  // Not owned, and used by nearly every call, so it has to outlive this object.
  INotificationService& _service;
  bool _initialized = false;
  // Holds the summary beside the ordinary entries, so a walk over it has to consider GroupSummary.
  std::vector<NotificationData> _notifications;
  // A copy of the entry, not a link into the list. Its id is what tells a new tap from one already
  // announced.
  std::optional<LastRespondedNotificationData> _lastResponded;
  // Gives the token of the current rescheduling loop.
  CancellationSource _rescheduling;
  // Filled by Init; until then its group is empty.
  NotificationChannel _defaultChannel;
  std::string _smallIcon;
  std::string _largeIcon;
};

}  // namespace tessary::device
