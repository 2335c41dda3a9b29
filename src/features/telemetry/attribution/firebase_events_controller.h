// Feeds the outside analytics service: the events that the attribution rules name, and what each
// advert earned.
#pragma once

#include <string>
#include <vector>

#include "features/telemetry/attribution/adjust_controller.h"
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
                           IAnalyticsService& service);

 private:
  void TrackEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

  vantor::IVantor& _vantor;
  IAnalyticsService& _service;
};

}  // namespace tessary::telemetry
