// A named time zone from the system's database, daylight saving included.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/time/date_time.h"

namespace date {
class time_zone;
}

namespace tessary {

class TimeZone {
 public:
  static constexpr TimeZone Utc() { return TimeZone(nullptr); }
  // The zone that TZ names, else the machine's, else UTC.
  static TimeZone System();
  // By an id such as "Europe/Stockholm".
  static std::optional<TimeZone> Find(std::string_view id);

  std::string Id() const;
  TimeSpan OffsetAtUtc(DateTime utc) const;
  // A reading that a change of the clocks skips or repeats counts as standard time.
  TimeSpan OffsetAtLocal(DateTime reading) const;

 private:
  explicit constexpr TimeZone(const date::time_zone* zone) : _zone(zone) {}

  const date::time_zone* _zone;
};

}  // namespace tessary
