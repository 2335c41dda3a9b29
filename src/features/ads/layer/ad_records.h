// The advert layer's one record of a loaded or shown advert, its enumerations, and the rules for
// the bid floors that the alternate ad units may carry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/data/enum_names.h"

namespace tessary {
struct SdkAdInfo;
}

namespace tessary::ads {

enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2, Unknown = 3 };
TESSARY_ENUM(AdFormat, Interstitial, Rewarded, Banner, Unknown)

// Why a load was asked for.
enum class AdLoadSource { InitialLoad = 0, Retry = 1, AutoLoad = 2, ManualReload = 3 };
TESSARY_ENUM(AdLoadSource, InitialLoad, Retry, AutoLoad, ManualReload)

enum class MediationNetwork { OtherMediation = 0, MediationSdk = 1 };
TESSARY_ENUM(MediationNetwork, OtherMediation, MediationSdk)

class AdViewInfo {
 public:
  static AdViewInfo FromMediationAdInfo(const SdkAdInfo& sdkAdInfo);

  // JSON objects; missing texts and optionals are null.
  std::string ToString() const;
  std::string ToShortString() const;

  std::string Platform;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string Placement;
  // In US dollars.
  double Revenue = 0;
  std::string RevenuePrecision;
  std::string Currency;
  std::string Format;
  std::int64_t LatencyMs = 0;
  std::optional<double> RequestedBidFloor;
  std::optional<AdLoadSource> LoadSource;
  std::optional<bool> IsAlternate;
};

// A floor is in US dollars, and only interstitial and rewarded units take one.
namespace BidFloorHelper {

bool SupportsBidFloor(AdFormat format);
// None unless it is a positive, finite number.
std::optional<double> SanitizeBidFloor(std::optional<double> floorUsd);
// "0" without a floor; otherwise up to eight decimals, without trailing zeros or an exponent.
std::string FormatBidFloor(std::optional<double> floorUsd);

}  // namespace BidFloorHelper

}  // namespace tessary::ads
