// The backend module through which analytics events leave. The remote setting "TrackingSettings"
// can switch single events off; one that it does not list is sent.
#pragma once

#include <map>
#include <string>

#include "backend/services/client/vantor_methods.h"
#include "backend/services/events/event_methods.h"
#include "backend/services/settings/common_methods.h"
#include "tracking/core/tracking_methods.h"

namespace tessary::tracking {

class TrackingSettingsMethods final : public vantor::VantorMethods, public IEventSink {
 public:
  using KnownAs = vantor::ModuleTypes<IEventSink>;

  // Belongs among the client's additional modules, after its settings and event modules.
  explicit TrackingSettingsMethods(const vantor::VantorMethodsParams& params);

  bool HasTrackingSetting(const std::string& eventName) const {
    return _eventStatusByName.contains(eventName);
  }
  bool GetTrackingActive(const std::string& eventName) const {
    return _eventStatusByName.at(eventName);
  }
  int GetPingIntervalInSeconds() const { return _pingIntervalInSeconds; }

  bool ShouldTrackEvent(const std::string& eventName) const override {
    return !HasTrackingSetting(eventName) || GetTrackingActive(eventName);
  }
  void LogCustomEvent(const std::string& eventName, orbell::TrackVars& variables) override {
    _eventMethods.LogCustomEvent(eventName, variables);
  }

 private:
  void OnSettingsReceived();

  vantor::ICommonMethods& _commonMethods;
  vantor::IEventMethods& _eventMethods;
  // An event keeps the switch that it was first listed with for the rest of the run.
  std::map<std::string, bool> _eventStatusByName;
  int _pingIntervalInSeconds = 30;
};

}  // namespace tessary::tracking
