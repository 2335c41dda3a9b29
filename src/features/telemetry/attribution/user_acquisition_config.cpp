/*
 * Matches trigger values against the rules and maps the settings to their stored field names.
 */
#include "features/telemetry/attribution/user_acquisition_config.h"

namespace tessary::telemetry {

void UserAcquisitionConfig::Tokens::Describe(Fields& f) {
  f("AdjustIOS", AdjustIOS)("AdjustAndroid", AdjustAndroid)("Firebase", Firebase);
}

bool UserAcquisitionConfig::Event::ValueRequirementMet(int value) const {
  // Zero is a real requirement; only a negative number switches a limit off. With no precise
  // value, a minimum of 3 and a maximum of -1 accept 3 and above.
  if (PreciseValue >= 0) return value == PreciseValue;
  return (MinRangeValue < 0 || value >= MinRangeValue) &&
         (MaxRangeValue < 0 || value <= MaxRangeValue);
}

void UserAcquisitionConfig::Event::Describe(Fields& f) {
  f("Trigger", Trigger)("PreciseValue", PreciseValue)("MinRangeValue", MinRangeValue);
  f("MaxRangeValue", MaxRangeValue)("MaxDSR", MaxDSR)("Tokens", Tokens);
}

std::vector<UserAcquisitionConfig::Event> UserAcquisitionConfig::GetEvents(Triggers trigger) const {
  // Filters a copy, so the configured list stays whole and the matches keep its order.
  std::vector<Event> rules = _userAcquisitionConfig.Events;
  std::erase_if(rules, [&](const Event& rule) { return rule.Trigger != trigger; });
  return rules;
}

void UserAcquisitionConfig::Describe(Fields& f) {
  f("Environment", _environment)("AppToken", _appToken);
  _userAcquisitionConfig.Describe(f);
}

}  // namespace tessary::telemetry
