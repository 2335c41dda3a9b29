// The minimum price that the alternate ad unit of a format may ask of the network, and the load
// tracking that reports every load request and every failed load of an alternate unit.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "features/ads/layer/ad_records.h"

namespace tessary {
struct SdkErrorInfo;
}

namespace tessary::ads {

class MediationSdkAdMediator;

class MediationAlternateBidFloorController {
 public:
  static constexpr const char* DisableAutoRetriesKey = "disable_auto_retries";
  static constexpr const char* BidFloorParameterKey = "sQ9Xr";
  static constexpr const char* LogTag = "MediationAlternateBidFloorController";

  // Throws std::invalid_argument naming "mediator" for a null one.
  explicit MediationAlternateBidFloorController(MediationSdkAdMediator* mediator);

  void SetFloor(AdFormat format, std::optional<double> floorUsd);
  std::optional<double> GetFloor(AdFormat format) const;
  std::optional<double> GetLastAppliedFloor(const std::string& adUnitId) const;
  bool IsAlternateAdUnit(AdFormat format, const std::string& adUnitId) const;
  bool ShouldSkipBidFloor(AdFormat format, const std::string& adUnitId);
  // Before every load of an interstitial or rewarded unit.
  void ApplyBidFloorParametersToAlternateAdLoad(AdFormat format, const std::string& adUnitId);

 private:
  MediationSdkAdMediator& _mediator;
  std::map<AdFormat, std::optional<double>> _floors{{AdFormat::Interstitial, std::nullopt},
                                                    {AdFormat::Rewarded, std::nullopt}};
  std::map<std::string, std::optional<double>> _lastAppliedFloorByAdUnit;
};

namespace MediationAdLoadTracking {

void TrackLoadRequested(AdFormat format, const std::string& adUnitId, bool isAlternate,
                        std::optional<double> bidFloorUsd, AdLoadSource source);
// `errorInfo` may be null.
void TrackLoadFailed(AdFormat format, const std::string& adUnitId, bool isAlternate,
                     std::optional<double> bidFloorUsd, AdLoadSource source,
                     const SdkErrorInfo* errorInfo);
std::string NormalizeString(const std::string& value);

}  // namespace MediationAdLoadTracking

}  // namespace tessary::ads
