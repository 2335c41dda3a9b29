// Feeds the outside analytics service: the events that the attribution rules name, and what each
// advert earned.
#pragma once

#include <string>
#include <vector>

#include "features/telemetry/attribution/adjust_controller.h"
#include "platform/services/adverts/ad_mediation_sdk.h"
#include "platform/services/reporting/analytics_service.h"

namespace tessary::telemetry {

// It only listens: resolving it is all there is to do.
class IFirebaseEventsController {
 public:
  virtual ~IFirebaseEventsController() = default;
};

class FirebaseEventsController final : public IFirebaseEventsController, public Owner {
 public:
  FirebaseEventsController(vantor::IVantor& client, IAdjustController& attribution,
                           IAdMediationSdk& adMediation, IAnalyticsService& service);

 private:
  void TrackEventFromAdjustController(const std::string& name);
  void TrackEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
  // What an interstitial or rewarded advert earned, as "custom_ad_impression".
  void OnAdRevenuePaidEvent(const std::string& adPlatform, const SdkAdInfo& adInfo);

  vantor::IVantor& _vantor;
  IAnalyticsService& _service;
};

}  // namespace tessary::telemetry
