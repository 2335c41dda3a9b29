// Ways of writing the time that is left. assets/ui/components has one of each: ClockTimeFormatter
// ("26:03:04") and ShortTimeFormatter ("1d 2h").
#pragma once

#include <functional>
#include <string>

#include "framework/quenby/localisation/localisation_key.h"
#include "platform/core/time/time_span.h"
#include "platform/engine/assets/asset.h"

namespace tessary {

class TimeFormatter : public Asset {
 public:
  // Raised when texts that were made earlier may now read differently.
  virtual const Event<>& OnTimeFormatChanged() const { return _neverRaised; }
  // `timeLeft` is not negative.
  virtual std::string FormatTimeLeft(TimeSpan timeLeft) const = 0;

 private:
  Event<> _neverRaised;
};

class HHMMSSFormatter final : public TimeFormatter {
 public:
  std::string FormatTimeLeft(TimeSpan timeLeft) const override;
};

// The two largest units that apply, in the player's language.
class LocalisedTimeFormatter final : public TimeFormatter {
 public:
  const Event<>& OnTimeFormatChanged() const override { return Terms::Current().LanguageChanged; }
  std::string FormatTimeLeft(TimeSpan timeLeft) const override;

  void Describe(Fields& f) override;

 private:
  std::string GetTime(const quenby::LocalisationKey& key, const std::string& firstName, int first,
                      const std::string& secondName, int second) const;
  std::string FormatNumber(int number) const;

  quenby::LocalisationKey _daysHours;
  quenby::LocalisationKey _hoursMinutes;
  quenby::LocalisationKey _minutesSeconds;
  std::string _daysParameterName = "Days";
  std::string _hoursParameterName = "Hours";
  std::string _minutesParameterName = "Minutes";
  std::string _secondsParameterName = "Seconds";
  std::string _numberFormatting = "00";
};

}  // namespace tessary
