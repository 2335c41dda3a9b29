// How long each interstitial and rewarded advert was on screen, from the request to show it until
// the network reports it closed; a plausible time is reported to analytics.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "features/ads/layer/ad_formats.h"
#include "features/ads/layer/ad_tracking.h"
#include "platform/core/time/date_time.h"
#include "platform/services/adverts/ad_mediation_sdk.h"

namespace tessary::ads {

namespace AdTimeTrackingConstants {
// Limits in seconds, both inclusive: 5 and 150 are reported, while 4.9 and 150.1 are discarded.
inline constexpr int MinWatchSeconds = 5;
inline constexpr int MaxWatchSeconds = 150;
}  // namespace AdTimeTrackingConstants

// The object passes itself as the owner of its SDK subscriptions, and its handlers capture `this`,
// so they must not be called after it is destroyed.
class AdTimeTracker final : public Owner {
 public:
  static constexpr const char* LogTag = "AdTimeTracker";
  // These texts are also the session keys and are compared with the format the SDK reports, so a
  // changed spelling would leave sessions unclosed.
  static constexpr const char* AdFormatInter = "INTER";
  static constexpr const char* AdFormatRewarded = "REWARDED";

  struct AdSession {
    std::string AdUnitId;
    std::string PlacementId;
    std::string AdFormat;
    DateTime ShowAtUtc;
    // Set only on the copy that FinalizeSession works on; entries seen through Sessions() have it
    // empty.
    std::optional<DateTime> HiddenAtUtc;
  };

  AdTimeTracker(IAdMediationSdk& sdk, std::shared_ptr<const AdMediatorSpec> spec);

  void Subscribe();
  void Unsubscribe();
  void Dispose() { Unsubscribe(); }

  // With no override, the format's primary unit.
  void StartShow(const std::string& adFormat, const std::string& placementId,
                 const std::string& adUnitIdOverride = {});
  bool TryResolveAdUnitId(const std::string& adFormat, std::string& adUnitId) const;
  // A key without a session is ignored.
  void RemoveSession(const std::string& key) { _sessions.erase(key); }
  static TrackingParameters::Builder BuildSessionEvent(const std::string& eventName,
                                                       const AdSession& session);
  static void TrackEventSafely(TrackingParameters::Builder builder,
                               const std::function<void()>& onSuccess,
                               const std::function<void(const std::exception&)>& onFailure);
  static bool IsWatchDurationValid(double rawWatchSeconds);
  void FinalizeSession(AdSession adSession);

  const std::map<std::string, AdSession>& Sessions() const { return _sessions; }

 private:
  void Hidden(const std::string& context, const SdkAdInfo& info);
  void DisplayFailed(const std::string& context, const SdkAdInfo& info);

  // Held by reference and used again by Unsubscribe, so the SDK must outlive that call.
  IAdMediationSdk& _sdk;
  std::shared_ptr<const AdMediatorSpec> _spec;
  // Keyed by advert format, so an interstitial and a rewarded session can be open side by side.
  std::map<std::string, AdSession> _sessions;
};

}  // namespace tessary::ads
