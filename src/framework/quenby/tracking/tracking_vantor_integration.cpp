/*
 * Passes the three requests of the tracking system on to the settings, the user methods and the
 * analytics core.
 */
#include "framework/quenby/tracking/tracking_vantor_integration.h"

#include "backend/services/settings/common_methods.h"
#include "backend/services/user/i_user_methods.h"
#include "tracking/core/tracking_methods.h"

namespace tessary::quenby {

TrackingConfig TrackingVantorIntegration::GetTrackingConfig() {
  // The default-made settings are handed over as the fallback for a missing property.
  return _commonMethods.SettingsData().GetClientProperty("QuenbyTrackingConfig", TrackingConfig{});
}

std::int64_t TrackingVantorIntegration::GetUserId() { return _userMethods.GetUserId(); }

void TrackingVantorIntegration::EvaluateAndSubmitEvent(
    const std::string& eventName, const OrderedMap<std::string, std::string>& trackedVariables) {
  // The core takes optional entries; all of these are filled, in the order of the map.
  std::vector<std::optional<tracking::TrackedVariable>> variables;
  for (const auto& [key, text] : trackedVariables) {
    variables.emplace_back(tracking::TrackedVariable{key, text});
  }
  tracking::TrackingMethods::EvaluateAndSubmitEvent(eventName, variables);
}

}  // namespace tessary::quenby
