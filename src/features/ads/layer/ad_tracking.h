// The advert layer's analytics: one builder of event variables, and the sender that hands each
// event to the backend client's custom events.
#pragma once

#include <set>
#include <string>

#include "backend/connector/records/track_vars.h"
#include "features/ads/layer/ad_records.h"

namespace tessary::vantor {
class IEventMethods;
}

namespace tessary::ads {

class TrackingParameters {
 public:
  class Builder;

  // "TrackingParameters: " and the name, then each variable as "Key: k | Value: v".
  std::string ToString() const;

  std::string EventName;
  orbell::TrackVars TrackVars;
};

// A key may be given only once per event.
class TrackingParameters::Builder {
 public:
  explicit Builder(std::string eventName) : _eventName(std::move(eventName)) {}

  Builder& WithMediationNetwork(MediationNetwork value);
  Builder& WithPlacementId(const std::string& placementId);
  Builder& WithRewarded() { return WithBool("Rewarded", true); }
  Builder& WithInterstitial() { return WithBool("Interstitial", true); }
  Builder& WithBanner() { return WithBool("Banner", true); }
  Builder& WithAdInfo(const std::string& adInfo) { return WithString("AdInfo", adInfo); }
  Builder& WithAdViewInfo(const AdViewInfo& adViewInfo);
  Builder& WithLoadSuccessful(bool successful) { return WithBool("LoadSuccessful", successful); }
  Builder& WithDisplaySuccessful(bool successful) {
    return WithBool("DisplaySuccessful", successful);
  }
  Builder& WithAdClicked() { return WithBool("AdClicked", true); }
  Builder& WithAdHidden() { return WithBool("AdHidden", true); }
  Builder& WithAdCollapsed() { return WithBool("AdCollapsed", true); }
  Builder& WithAdExpanded() { return WithBool("AdExpanded", true); }
  Builder& WithInitSuccessful(bool successful) { return WithBool("InitSuccessful", successful); }
  Builder& WithRewardReceived(bool received) { return WithBool("AdRewardReceived", received); }
  Builder& WithReward(const std::string& rewardName, double rewardAmount) {
    return WithDouble(rewardName, rewardAmount);
  }
  Builder& WithString(const std::string& key, const std::string& value);
  Builder& WithBool(const std::string& key, bool value);
  Builder& WithInt(const std::string& key, int value);
  Builder& WithDouble(const std::string& key, double value);
  Builder& WithNullableDouble(const std::string& key, std::optional<double> value);

  TrackingParameters Build() const { return {_eventName, _trackVars}; }

 private:
  std::string _eventName;
  orbell::TrackVars _trackVars = orbell::TrackVars::Create();
};

namespace TrackingBuilderExtensions {

inline constexpr const char* NullValue = "null";

// "null" for an empty text.
std::string Normalize(const std::string& value);
std::string IsAlternateToString(std::optional<bool> isAlternate);
TrackingParameters::Builder& WithErrorContext(TrackingParameters::Builder& builder,
                                              std::optional<int> errorCode,
                                              const std::string& errorMessage);
// "AdUnitId", "LoadSource", "IsAlternate" and "BidFloorUsd", and "RequestedBidFloor" if asked.
TrackingParameters::Builder& WithAdViewInfoContext(TrackingParameters::Builder& builder,
                                                   const AdViewInfo* adViewInfo,
                                                   bool includeRequestedBidFloor);

}  // namespace TrackingBuilderExtensions

class AdTracking {
 public:
  static constexpr ads::MediationNetwork MediationNetwork = ads::MediationNetwork::MediationSdk;

  // The events that are not sent; null for none.
  static void SetShouldNotTrackList(const std::set<std::string>* eventNames);
  // The backend's analytics module, for as long as it lives; null when it is gone.
  static void SetEventMethods(vantor::IEventMethods* events);
  // Throws std::logic_error when there is no analytics module to send it to.
  static void TrackEvent(TrackingParameters::Builder builder);

 private:
  static inline std::set<std::string> _shouldNotTrackList;
  static inline vantor::IEventMethods* _events = nullptr;
};

}  // namespace tessary::ads
