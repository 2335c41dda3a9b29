// Turns a list of tracked variables into one analytics event and hands it to the backend client.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/connector/records/track_vars.h"
#include "tracking/core/tracked_variable.h"

namespace tessary::tracking {

// Where finished events go. In the game this is the backend client's TrackingSettingsMethods.
class IEventSink {
 public:
  virtual ~IEventSink() = default;
  virtual bool ShouldTrackEvent(const std::string& eventName) const = 0;
  // Queues the event; the batching adds its own variables to `variables`.
  virtual void LogCustomEvent(const std::string& eventName, orbell::TrackVars& variables) = 0;
};

namespace TrackingMethods {

// For as long as `sink`, which is an Owner, lives. Without one, submitting throws.
void SetEventSink(IEventSink& sink);

// Adds the payload's hash and the marks of invalid data. Throws if a name is repeated.
void EvaluateAndSubmitEvent(std::string_view eventName,
                            const std::vector<std::optional<TrackedVariable>>& trackedVariables);

// Sends the event unless the remote settings have switched it off.
void SubmitEvent(const std::string& eventName, orbell::TrackVars variables);

}  // namespace TrackingMethods
}  // namespace tessary::tracking
