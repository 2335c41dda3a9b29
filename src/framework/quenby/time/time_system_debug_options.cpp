/*
 * Lets a debug page read and change the time system's offset one part at a time. Each editable
 * field passes only its own part to SetOffset, which rebuilds the whole offset from it and the
 * current parts. No copy is held here: reads and writes go straight to the time system.
 */
#include "framework/quenby/time/time_system_debug_options.h"

#include "framework/quenby/time/time_system.h"
#include "platform/core/data/fields.h"

namespace tessary::quenby {

void TimeSystemDebugOptions::DescribeOptions(Fields& f) {
  f.Property(
      "Days", [this] { return _timeSystem.TimeOffset().Days(); },
      [this](int days) { SetOffset(days, {}, {}, {}); });
  f.Property(
      "Hours", [this] { return _timeSystem.TimeOffset().Hours(); },
      [this](int hours) { SetOffset({}, hours, {}, {}); });
  f.Property(
      "Minutes", [this] { return _timeSystem.TimeOffset().Minutes(); },
      [this](int minutes) { SetOffset({}, {}, minutes, {}); });
  f.Property(
      "Seconds", [this] { return _timeSystem.TimeOffset().Seconds(); },
      [this](int seconds) { SetOffset({}, {}, {}, seconds); });
  // Given no setter, so it can only be read.
  f.Property("Offset", [this] { return _timeSystem.TimeOffset().ToString(); });
}

void TimeSystemDebugOptions::SetOffset(std::optional<int> days, std::optional<int> hours,
                                       std::optional<int> minutes, std::optional<int> seconds) {
  const TimeSpan offset = _timeSystem.TimeOffset();
  // The sum does the carrying: at 1 day 2:03:04, setting 30 hours gives 2 days 6:03:04.
  // Milliseconds have no field of their own and are added back, or an edit would clear them.
  _timeSystem.SetTimeOffset(TimeSpan::FromDays(days.value_or(offset.Days())) +
                            TimeSpan::FromHours(hours.value_or(offset.Hours())) +
                            TimeSpan::FromMinutes(minutes.value_or(offset.Minutes())) +
                            TimeSpan::FromSeconds(seconds.value_or(offset.Seconds())) +
                            TimeSpan::FromMilliseconds(offset.Milliseconds()));
}

}  // namespace tessary::quenby
