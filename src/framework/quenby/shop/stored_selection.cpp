/*
 * Works out when a pick's period began and when it ends, from the pick's timestamp and its group's
 * schedule.
 */
#include "framework/quenby/shop/stored_selection.h"

#include <fmt/format.h>

#include "economy/configuration.h"

namespace tessary::quenby {

// Units may run past their range, and GetTime carries them over. A daily pick on 31 January asks
// for day 32, which is 1 February at 0:00; a 15-minute pick at 14:50:40 asks for minute 65, which
// is 15:05:00, as seconds are dropped.
DateTimeOffset StoredSelection::RescheduledTime(const OfferGroup& group) const {
  const DateTime reading = Timestamp.Reading();
  switch (group.ScheduleKind()) {
    case ScheduleType::Daily:
      return GetTime(reading.Day() + 1, 0, 0);
    case ScheduleType::Hourly:
      return GetTime(reading.Day(), reading.Hour() + 1, 0);
    case ScheduleType::Minutes:
      return GetTime(reading.Day(), reading.Hour(),
                     reading.Minute() + group.ScheduledDurationInMinutes);
    default:
      throw economy::ConfigurationException(
          fmt::format("Invalid scheduling option: {}", EnumName(group.ScheduleKind())));
  }
}

DateTimeOffset StoredSelection::PeriodStart(const OfferGroup& group) const {
  const DateTime reading = Timestamp.Reading();
  switch (group.ScheduleKind()) {
    case ScheduleType::Daily:
      return GetTime(reading.Day(), 0, 0);
    case ScheduleType::Hourly:
      return GetTime(reading.Day(), reading.Hour(), 0);
    default:
      return GetTime(reading.Day(), reading.Hour(), reading.Minute());
  }
}

DateTimeOffset StoredSelection::GetTime(int days, int hours, int minutes) const {
  const DateTime reading = Timestamp.Reading();
  // Day 1 is the month's start itself, hence days - 1 below.
  const DateTime monthStart(reading.Year(), reading.Month(), 1);
  return DateTimeOffset(monthStart.AddDays(days - 1).AddHours(hours).AddMinutes(minutes),
                        Timestamp.Offset());
}

}  // namespace tessary::quenby
