// The remote setting "LocalNotificationsConfig": the night's silent hours and the reminder to come
// back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/data/fields.h"
#include "platform/core/time/date_time.h"

namespace tessary::device {

// Draws one of `terms`, or of `texts` if there are none. A term without a translation gives way to
// the text at its index; nothing if there is none.
std::optional<std::string> PickNotificationBody(const std::vector<std::string>& terms,
                                                const std::vector<std::string>& texts);

struct LocalNotificationsConfig {
  static constexpr std::string_view kKey = "LocalNotificationsConfig";

  int SilenceNotificationsStartHour = 22;
  int SilenceNotificationsEndHour = 6;
  int OffsetInSecondsAfterSilence = 1800;
  int ReminderInHours = 24;
  std::vector<std::string> ReminderNotifications;
  std::vector<std::string> ReminderKeys;  // Terms, preferred to the texts above.

  bool IsSilent(DateTime time) const;
  // To the minute before the end hour, at the same second.
  TimeSpan TimeUntilEndOfSilence(DateTime time) const;
  std::string PickReminderBody() const;
  void Describe(Fields& f);
};

}  // namespace tessary::device
