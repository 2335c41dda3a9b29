// The game's one entry to local notifications. Nothing reaches the device while the game is in
// use: when it loses focus the features register what they want, and coming back cancels it all.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/services/settings/common_methods.h"
#include "device/notifications/local_notifications_api.h"
#include "device/notifications/local_notifications_config.h"
#include "device/notifications/notification_actions.h"
#include "platform/core/data/json.h"

namespace tessary::device {

struct LocalNotification {
  std::string Key;
  std::string Title;
  std::string Body;
  TimeSpan TriggerTime;  // From the moment of scheduling.
  int Badge = 0;
  std::string IntentData;  // ToJsonText of an intent; may be empty.
};

class LocalNotificationsController final : public Owner {
 public:
  LocalNotificationsController(vantor::ICommonMethods& commonMethods,
                               ILocalNotificationsApi& localNotificationsApi,
                               NotificationActionService& notificationActionService);

  // The time to register: every change of focus forgets what was registered before it.
  Event<> OnWillScheduleNotifications;

  // Replaces the one with the same key. One without a title or a body is reported and dropped.
  void RegisterLocalNotification(LocalNotification notification);
  void RemoveRegisteredNotificationFromKey(const std::string& key);

  // A notification is consumed once its action has run.
  bool HasBeenConsumed(const std::string& id) const {
    return _consumedNotificationIds.contains(id);
  }
  void ConsumeNotification(const NotificationData& data) {
    _consumedNotificationIds.insert(data.Id);
  }

  // Nothing if it has none that can be read.
  template <std::derived_from<NotificationIntentData> T>
  static std::optional<T> GetIntentData(const NotificationData& data) {
    try {
      return FromJsonText<std::optional<T>>(data.IntentData);
    } catch (const DataError&) {
      return std::nullopt;
    }
  }

 private:
  void UpdateConfig();
  LocalNotification MakeReminder() const;
  void OnApplicationFocusChange(bool focused);
  void ScheduleRegistered();
  void OnTapped(const std::optional<LastRespondedNotificationData>& responded);

  vantor::ICommonMethods& _commonMethods;
  ILocalNotificationsApi& _localNotificationsApi;
  NotificationActionService& _notificationActionService;
  std::vector<LocalNotification> _notifications;
  LocalNotificationsConfig _localNotificationsConfig;
  std::set<std::string> _consumedNotificationIds;
  bool _hasTrackedAppLaunchThisSession = false;
};

}  // namespace tessary::device
