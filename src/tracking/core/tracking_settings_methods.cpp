#include "tracking/core/tracking_settings_methods.h"

#include <stdexcept>
#include <vector>

#include "backend/services/client/i_vantor.h"
#include "foundation/logging/core_logger.h"

namespace tessary::tracking {
namespace {

struct TrackingEventStatus {
  void Describe(Fields& f) { f("TrackingEvent", TrackingEvent)("Enabled", Enabled); }

  std::string TrackingEvent;
  bool Enabled = false;
};

struct TrackingSettingsConfig {
  void Describe(Fields& f) {
    f("PingIntervalInSeconds", PingIntervalInSeconds)("TrackingEventStatus", EventStatus);
  }

  int PingIntervalInSeconds = 0;
  std::vector<TrackingEventStatus> EventStatus;
};

template <class Module>
Module& Require(const vantor::IVantor& client) {
  Module* module = client.GetInterface<Module>();
  return module ? *module : throw std::logic_error("Tracking needs the settings and event modules");
}

}  // namespace

TrackingSettingsMethods::TrackingSettingsMethods(const vantor::VantorMethodsParams& params)
    : VantorMethods(params),
      _commonMethods(Require<vantor::ICommonMethods>(params.Client)),
      _eventMethods(Require<vantor::IEventMethods>(params.Client)) {
  _commonMethods.OnSettingsUpdated.Subscribe(*this, &TrackingSettingsMethods::OnSettingsReceived);
  TrackingMethods::SetEventSink(*this);
}

void TrackingSettingsMethods::OnSettingsReceived() {
  const auto config =
      _commonMethods.SettingsData().GetClientProperty("TrackingSettings", TrackingSettingsConfig());
  for (const auto& [name, enabled] : config.EventStatus) {
    if (name.empty() || _eventStatusByName.try_emplace(name, enabled).second) continue;
    CoreLogger::LogError("EventStatus " + name + " already in the dictionary.");
  }
  if (config.PingIntervalInSeconds != 0) _pingIntervalInSeconds = config.PingIntervalInSeconds;
}

}  // namespace tessary::tracking
