/*
 * Writes a time span either as a clock or as a translated phrase of two units. Whatever is smaller
 * than the last unit shown is cut off, not rounded. The localised form chooses a translation by
 * the largest unit present and fills in two numbers under parameter names that the asset can
 * change.
 */
#include "app/ui/presenters/time_formatters.h"

#include "framework/quenby/localisation/localisation_system.h"
#include "platform/core/text/format.h"

namespace tessary {

std::string HHMMSSFormatter::FormatTimeLeft(TimeSpan timeLeft) const {
  // Days are folded into the hours, which can therefore pass 24 and take three digits: 4 days and
  // 5 hours give 101:00:00.
  return Format("{0:00}:{1:00}:{2:00}", timeLeft.Days() * 24 + timeLeft.Hours(), timeLeft.Minutes(),
                timeLeft.Seconds());
}

std::string LocalisedTimeFormatter::FormatTimeLeft(TimeSpan timeLeft) const {
  // The larger unit alone decides, and the smaller may be 0: 2 days and 50 minutes show 2 days and
  // 0 hours.
  if (timeLeft.Days() > 0) {
    return GetTime(_daysHours, _daysParameterName, timeLeft.Days(), _hoursParameterName,
                   timeLeft.Hours());
  }
  if (timeLeft.Hours() > 0) {
    return GetTime(_hoursMinutes, _hoursParameterName, timeLeft.Hours(), _minutesParameterName,
                   timeLeft.Minutes());
  }
  // Also covers a span of zero, with 0 for both numbers.
  return GetTime(_minutesSeconds, _minutesParameterName, timeLeft.Minutes(), _secondsParameterName,
                 timeLeft.Seconds());
}

void LocalisedTimeFormatter::Describe(Fields& f) {
  f("DaysHours", _daysHours)("HoursMinutes", _hoursMinutes)("MinutesSeconds", _minutesSeconds);
  f("DaysParameterName", _daysParameterName)("HoursParameterName", _hoursParameterName);
  f("MinutesParameterName", _minutesParameterName)("SecondsParameterName", _secondsParameterName);
  f("NumberFormatting", _numberFormatting);
}

std::string LocalisedTimeFormatter::GetTime(const quenby::LocalisationKey& key,
                                            const std::string& firstName, int first,
                                            const std::string& secondName, int second) const {
  // A key without a translation gives an empty text.
  return quenby::LocalisationSystem()
      .GetTranslation(key, {{firstName, FormatNumber(first)}, {secondName, FormatNumber(second)}})
      .value_or("");
}

std::string LocalisedTimeFormatter::FormatNumber(int number) const {
  // The asset's pattern goes into the placeholder: "00" makes "{0:00}", which writes 5 as 05.
  return Format("{0:" + _numberFormatting + "}", number);
}

}  // namespace tessary
