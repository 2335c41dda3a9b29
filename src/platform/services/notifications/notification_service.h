// The device's local notifications, and the permission to show them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/async/cancellation.h"
#include "platform/core/async/task.h"
#include "platform/core/data/fields.h"
#include "platform/core/events/event.h"
#include "platform/core/time/date_time.h"

namespace tessary {

struct NotificationChannelGroup {
  std::string Id;
  std::string Name;
  std::string Description;
};

struct NotificationChannel {
  static constexpr int kDefaultImportance = 3;
  static constexpr int kPrivateOnLockScreen = 0;

  std::string Id;
  std::string Name;
  std::string Description;
  std::string Group;
  int Importance = kDefaultImportance;
  bool CanBypassDoNotDisturb = false;
  bool CanShowBadge = false;
  bool EnableLights = false;
  bool EnableVibration = false;
  std::vector<int> VibrationPattern;
  int LockScreenVisibility = kPrivateOnLockScreen;
};

struct DeviceNotification {
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  std::string LargeIcon;
  DateTime FireTime;  // Local.
  int Number = 0;
  std::string IntentData;
  std::string Group;
  bool GroupSummary = false;

  void Describe(Fields& f) {
    f("Title", Title)("Text", Text)("SmallIcon", SmallIcon)("LargeIcon", LargeIcon);
    f("FireTime", FireTime)("Number", Number)("IntentData", IntentData)("Group", Group);
    f("GroupSummary", GroupSummary);
  }
};

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

class INotificationService {
 public:
  virtual ~INotificationService() = default;

  virtual bool Initialize() = 0;
  virtual void RegisterChannelGroup(const NotificationChannelGroup& group) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;

  // Gives the notification's id.
  virtual int Send(const DeviceNotification& notification, const std::string& channelId) = 0;
  virtual void Update(int id, const DeviceNotification& notification,
                      const std::string& channelId) = 0;
  // Scheduled and shown ones alike.
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;

  // Those in the status bar now. Throws when the platform refuses.
  virtual std::vector<int> ShownIds() const = 0;
  // The notification that the app was last opened from.
  virtual std::optional<int> LastOpenedId() const = 0;

  virtual bool HasPermission() const = 0;
  // Answers on a later frame, if ever. Cancelling withdraws the question.
  virtual Task<PermissionAnswer> RequestPermission(CancellationToken token = {}) = 0;

  // One has fired while the app is running.
  Event<int, DeviceNotification> OnReceived;
};

}  // namespace tessary
