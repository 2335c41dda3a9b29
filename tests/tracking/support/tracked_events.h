// Stands in for the backend and for the provider of the context, and keeps the events that are
// sent.
#pragma once

#include <string>
#include <vector>

#include "platform/core/lifetime/owner.h"
#include "tracking/core/tracking_methods.h"
#include "tracking/events/tracking_api.h"

namespace tessary::tracking {

class TrackedEvents final : public IEventSink, public Owner {
 public:
  using Variables = OrderedMap<std::string, orbell::TrackText>;

  TrackedEvents() {
    TrackingMethods::SetEventSink(*this);
    TrackingApi::SetTrackingParameters(_emptyContext);
  }

  // The payloads of the events of that name, oldest first.
  std::vector<Variables> Named(std::string_view eventName) const {
    std::vector<Variables> payloads;
    for (const auto& [name, variables] : All) {
      if (name == eventName) payloads.push_back(variables);
    }
    return payloads;
  }

  std::vector<std::pair<std::string, Variables>> All;

 private:
  bool ShouldTrackEvent(const std::string&) const override { return true; }
  void LogCustomEvent(const std::string& eventName, orbell::TrackVars& variables) override {
    All.emplace_back(eventName, variables.BackingMap());
  }

  ITrackingParameters _emptyContext;
};

}  // namespace tessary::tracking
