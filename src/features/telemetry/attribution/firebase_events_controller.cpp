#include "features/telemetry/attribution/firebase_events_controller.h"

#include "foundation/logging/cdebug.h"

namespace tessary::telemetry {

FirebaseEventsController::FirebaseEventsController(vantor::IVantor& client,
                                                   IAdjustController& attribution,
                                                   IAnalyticsService& service)
    : _vantor(client), _service(service) {
  attribution.OnFirebaseEventAvailable.Subscribe(
      *this, [this](const std::string& name) { TrackEvent(name, {}); });
}

void FirebaseEventsController::TrackEvent(const std::string& name,
                                          const std::vector<AnalyticsParameter>& parameters) {
  if (!SendEventInCurrentEnvironment(_vantor)) return;
  CDebug::Log("<color=#FF69B4>Firebase event: " + name + "</color>");
  _service.LogEvent(name, parameters);
}

}  // namespace tessary::telemetry
