// A scheduled notification as the game remembers it, and the file that keeps them across runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/data/fields.h"
#include "platform/core/time/date_time.h"

namespace tessary::device {

inline constexpr std::string_view kNotificationsLogTag = "CoreLocalNotifications";

struct NotificationData {
  std::string Key;
  std::string Id;  // The device's, in decimal.
  std::string Title;
  std::string Body;
  int Badge = 0;
  DateTime ScheduleTime;
  DateTime FireTime;
  std::string IntentData;
  // Kept SecondsAfterAppClose ahead for as long as the app runs.
  bool ScheduleAfterAppClose = false;
  int SecondsAfterAppClose = 0;
  std::string Group;
  bool GroupSummary = false;

  std::string ToString() const;
  void Describe(Fields& f);
  bool operator==(const NotificationData&) const = default;
};

// The notification that the app was opened from.
struct LastRespondedNotificationData {
  NotificationData Notification;
  // For a group summary, everything that was due.
  std::optional<std::vector<NotificationData>> ChildNotifications;
  // The app has lost focus since.
  bool Expired = false;
};

// Failures are logged, never thrown.
namespace NotificationStore {

std::filesystem::path File();
std::vector<NotificationData> Load();
// An empty list leaves the file as it is.
void Save(const std::vector<NotificationData>& notifications);

}  // namespace NotificationStore
}  // namespace tessary::device
