/*
 * Passes two streams to the analytics service: the names raised by matching attribution rules and
 * the revenue of paid adverts. Both end in TrackEvent, the one place that checks the environment,
 * logs and sends. After construction everything is driven by the subscriptions.
 */
#include "features/telemetry/attribution/firebase_events_controller.h"

#include "foundation/logging/cdebug.h"

namespace tessary::telemetry {

FirebaseEventsController::FirebaseEventsController(vantor::IVantor& client,
                                                   IAdjustController& attribution,
                                                   IAdMediationSdk& adMediation,
                                                   IAnalyticsService& service)
    : _vantor(client), _service(service) {
  // Interstitial and rewarded adverts share one handler, which sends both under the same event
  // name.
  adMediation.Interstitials.RevenuePaid.Subscribe(*this,
                                                  &FirebaseEventsController::OnAdRevenuePaidEvent);
  adMediation.Rewarded.RevenuePaid.Subscribe(*this,
                                             &FirebaseEventsController::OnAdRevenuePaidEvent);
  attribution.OnFirebaseEventAvailable.Subscribe(
      *this, &FirebaseEventsController::TrackEventFromAdjustController);
}

void FirebaseEventsController::TrackEventFromAdjustController(const std::string& name) {
  // The name is the whole message here, as a rule's event carries no parameters.
  if (!name.empty()) TrackEvent(name, {});
}

void FirebaseEventsController::OnAdRevenuePaidEvent(const std::string& adPlatform,
                                                    const SdkAdInfo& adInfo) {
  // The revenue goes out as the mediation reports it, not in the whole thousandths that
  // AdsInitializationAdapter gives to attribution.
  TrackEvent("custom_ad_impression", {{"ad_platform", adPlatform},
                                      {"ad_source", adInfo.NetworkName},
                                      {"ad_unit_name", adInfo.AdUnitIdentifier},
                                      {"ad_format", adInfo.Placement},
                                      {"value", adInfo.Revenue},
                                      {"currency", std::string("USD")}});
}

void FirebaseEventsController::TrackEvent(const std::string& name,
                                          const std::vector<AnalyticsParameter>& parameters) {
  // Outside Beta and Production the event is dropped before the log line, so a logged event is one
  // handed to the service.
  if (!SendEventInCurrentEnvironment(_vantor)) return;
  CDebug::Log("<color=#FF69B4>Firebase event: " + name + "</color>");
  _service.LogEvent(name, parameters);
}

}  // namespace tessary::telemetry
