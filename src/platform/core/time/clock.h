// The wall clock and the local time zone: the one source of "now" for the game and its embedded
// server. Any thread may read it. Headless runs and tests replace it with a VirtualClock.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/time/date_time.h"
#include "platform/core/time/time_zone.h"

namespace tessary {

class Clock {
 public:
  static DateTime UtcNow();
  // In the local zone.
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static DateTime Today() { return Now().Date(); }
  static TimeZone LocalZone();

 private:
  friend class VirtualClock;

  // Nothing goes back to the machine's own.
  static void OverrideTime(std::function<DateTime()> utcNow);
  static void OverrideZone(std::optional<TimeZone> zone);
  static bool IsOverridden();
};

}  // namespace tessary
