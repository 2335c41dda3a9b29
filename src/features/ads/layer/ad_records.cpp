/*
 * Copies an SDK advert report into an AdViewInfo, writes that record as JSON text, and cleans and
 * formats bid floors. Both JSON writers pass texts and optionals through the same two helpers, so
 * an empty one becomes null and its key stays in the output. FormatBidFloor runs SanitizeBidFloor
 * first, so it accepts a raw floor.
 */
#include "features/ads/layer/ad_records.h"

#include <fmt/format.h>

#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>

#include "platform/services/adverts/ad_mediation_sdk.h"

namespace tessary::ads {
namespace {

constexpr const char* kPlatform = "MediationSdk";
constexpr const char* kCurrency = "USD";

boost::json::value TextOrNull(const std::string& text) {
  if (text.empty()) return nullptr;
  return boost::json::value(text);
}

template <class T>
boost::json::value ValueOrNull(const std::optional<T>& value) {
  if (!value) return nullptr;
  // The load source is written by its name, not its number; the general branch is not compiled for
  // that type.
  if constexpr (std::is_same_v<T, AdLoadSource>) {
    return boost::json::value(EnumName(*value));
  } else {
    return boost::json::value(*value);
  }
}

}  // namespace

AdViewInfo AdViewInfo::FromMediationAdInfo(const SdkAdInfo& sdkAdInfo) {
  // RequestedBidFloor, LoadSource and IsAlternate are not filled here and print as null until a
  // caller sets them.
  AdViewInfo info;
  info.Platform = kPlatform;
  info.NetworkName = sdkAdInfo.NetworkName;
  info.AdUnitIdentifier = sdkAdInfo.AdUnitIdentifier;
  info.Placement = sdkAdInfo.Placement;
  info.Revenue = sdkAdInfo.Revenue;
  info.RevenuePrecision = sdkAdInfo.RevenuePrecision;
  info.Currency = kCurrency;
  info.Format = sdkAdInfo.Format;
  info.LatencyMs = sdkAdInfo.LatencyMs;
  return info;
}

std::string AdViewInfo::ToString() const {
  boost::json::object json;
  json["Platform"] = TextOrNull(Platform);
  json["NetworkName"] = TextOrNull(NetworkName);
  json["AdUnitIdentifier"] = TextOrNull(AdUnitIdentifier);
  json["Placement"] = TextOrNull(Placement);
  json["Revenue"] = Revenue;
  json["RevenuePrecision"] = TextOrNull(RevenuePrecision);
  json["Currency"] = TextOrNull(Currency);
  json["Format"] = TextOrNull(Format);
  json["RequestedBidFloor"] = ValueOrNull(RequestedBidFloor);
  json["LoadSource"] = ValueOrNull(LoadSource);
  json["IsAlternate"] = ValueOrNull(IsAlternate);
  return boost::json::serialize(json);
}

std::string AdViewInfo::ToShortString() const {
  boost::json::object json;
  json["Net"] = TextOrNull(NetworkName);
  json["AdId"] = TextOrNull(AdUnitIdentifier);
  json["Revenue"] = Revenue;
  json["Currency"] = TextOrNull(Currency);
  json["Format"] = TextOrNull(Format);
  json["RequestedBidFloor"] = ValueOrNull(RequestedBidFloor);
  json["LoadSource"] = ValueOrNull(LoadSource);
  json["IsAlternate"] = ValueOrNull(IsAlternate);
  return boost::json::serialize(json);
}

namespace BidFloorHelper {

bool SupportsBidFloor(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

std::optional<double> SanitizeBidFloor(std::optional<double> floorUsd) {
  // The finite test is needed beside the sign test: NaN is not `<= 0`, and infinity is positive.
  if (!floorUsd || !std::isfinite(*floorUsd) || *floorUsd <= 0) return std::nullopt;
  return floorUsd;
}

std::string FormatBidFloor(std::optional<double> floorUsd) {
  const auto floor = SanitizeBidFloor(floorUsd);
  if (!floor) return "0";
  // Fixed notation avoids an exponent: 0.5 becomes "0.50000000", then "0.5" once the zeros go.
  std::string text = fmt::format("{:.8f}", *floor);
  while (text.back() == '0') text.pop_back();
  // A whole floor such as 2 is "2." at this point and ends as "2"; a floor below the eighth
  // decimal, such as 1e-9, ends as "0".
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace BidFloorHelper
}  // namespace tessary::ads
