/*
 * Collects event variables and sends the finished event to the backend's analytics module. The
 * builder methods add to one variable set and return the builder for chaining, and the extension
 * functions add groups of related variables on top of them. TrackEvent takes the builder, adds the
 * mediation network, builds the event, and then skips, sends or throws. The skip list and the
 * module pointer are static, so they are shared by all callers, and the module has to be set
 * before an event can be sent.
 */
#include "features/ads/layer/ad_tracking.h"

#include <stdexcept>

#include "backend/services/events/event_methods.h"
#include "foundation/logging/cdebug.h"

namespace tessary::ads {
namespace {

constexpr const char* kLogTag = "AdTracking";

}  // namespace

std::string TrackingParameters::ToString() const {
  std::string text = "TrackingParameters: " + EventName + "\n";
  for (const auto& [key, value] : TrackVars.BackingMap()) {
    // A variable that holds no value is printed as empty text.
    text += "Key: " + key + " | " + "Value: " + value.value_or("");
  }
  return text;
}

using Builder = TrackingParameters::Builder;

Builder& Builder::WithMediationNetwork(MediationNetwork value) {
  return WithString("MediationNetwork", EnumName(value));
}

Builder& Builder::WithPlacementId(const std::string& placementId) {
  return WithString("PlacementId", placementId);
}

Builder& Builder::WithAdViewInfo(const AdViewInfo& adViewInfo) {
  // The whole record travels as one JSON text under a single key, so renaming a key in
  // AdViewInfo::ToString also changes what analytics receives.
  return WithString("AdViewInfo", adViewInfo.ToString());
}

Builder& Builder::WithString(const std::string& key, const std::string& value) {
  _trackVars.Add(key, value);
  return *this;
}

Builder& Builder::WithBool(const std::string& key, bool value) {
  _trackVars.Add(key, value);
  return *this;
}

Builder& Builder::WithInt(const std::string& key, int value) {
  _trackVars.Add(key, value);
  return *this;
}

Builder& Builder::WithDouble(const std::string& key, double value) {
  _trackVars.Add(key, value);
  return *this;
}

Builder& Builder::WithNullableDouble(const std::string& key, std::optional<double> value) {
  // Without a value the key is left out altogether, unlike the extension functions below, which
  // send the text "null".
  if (value) _trackVars.Add(key, *value);
  return *this;
}

namespace TrackingBuilderExtensions {

std::string Normalize(const std::string& value) { return value.empty() ? NullValue : value; }

std::string IsAlternateToString(std::optional<bool> isAlternate) {
  if (!isAlternate) return NullValue;
  return *isAlternate ? "true" : "false";
}

Builder& WithErrorContext(Builder& builder, std::optional<int> errorCode,
                          const std::string& errorMessage) {
  // Sent as text so that a missing code stays distinct from code 0: "null" against "0".
  builder.WithString("ErrorCode", errorCode ? std::to_string(*errorCode) : NullValue);
  return builder.WithString("ErrorMessage", Normalize(errorMessage));
}

Builder& WithAdViewInfoContext(Builder& builder, const AdViewInfo* adViewInfo,
                               bool includeRequestedBidFloor) {
  // Stays "null" only when there is no record at all; a record without a usable floor gives "0",
  // and one with 0.25 gives "0.25".
  std::string floor = NullValue;
  if (adViewInfo) {
    floor = BidFloorHelper::FormatBidFloor(adViewInfo->RequestedBidFloor);
    builder.WithString("AdUnitId", Normalize(adViewInfo->AdUnitIdentifier))
        .WithString("LoadSource",
                    adViewInfo->LoadSource ? EnumName(*adViewInfo->LoadSource) : NullValue)
        .WithString("IsAlternate", IsAlternateToString(adViewInfo->IsAlternate));
  } else {
    builder.WithString("AdUnitId", NullValue)
        .WithString("LoadSource", NullValue)
        .WithString("IsAlternate", NullValue);
  }
  builder.WithString("BidFloorUsd", floor);
  // The same text goes out under a second key; it is not formatted anew.
  if (includeRequestedBidFloor) builder.WithString("RequestedBidFloor", floor);
  return builder;
}

}  // namespace TrackingBuilderExtensions

void AdTracking::SetShouldNotTrackList(const std::set<std::string>* eventNames) {
  // The set is copied, so later changes to the caller's set have no effect until it is passed
  // again.
  _shouldNotTrackList = eventNames ? *eventNames : std::set<std::string>{};
}

// The pointer is not owned; whoever sets it must reset it to null before the module is destroyed.
void AdTracking::SetEventMethods(vantor::IEventMethods* events) { _events = events; }

void AdTracking::TrackEvent(Builder builder) {
  // Added here for each event, so callers must not add this key themselves: a key may be given
  // only once.
  builder.WithMediationNetwork(MediationNetwork);
  const TrackingParameters parameters = builder.Build();
  // Checked before the module, so a listed event never throws, even with no backend running.
  if (_shouldNotTrackList.contains(parameters.EventName)) {
    CDebug::Log("Skipping tracking for event: " + parameters.EventName, {}, kLogTag);
    return;
  }
  CDebug::Log(parameters.ToString(), {}, kLogTag);
  // The event has already been logged by now, so a log entry alone does not prove that it was
  // sent.
  if (!_events) throw std::logic_error("The backend client is not running");
  _events->LogCustomEvent(parameters.EventName, parameters.TrackVars);
}

}  // namespace tessary::ads
