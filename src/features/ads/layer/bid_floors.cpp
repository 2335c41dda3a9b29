/*
 * Keeps one price floor per advert format and writes it to the network as extra parameters, for
 * the alternate ad unit alone. SetFloor only stores the value;
 * ApplyBidFloorParametersToAlternateAdLoad then asks ShouldSkipBidFloor whether the unit
 * qualifies, reads the stored floor, records it as last applied and passes it to the SDK. The
 * alternate units' ids and the SDK itself come from the mediator, which owns the controller and is
 * reached back through a reference. The tracking functions keep no state: they build an event from
 * their arguments and hand it to AdTracking.
 */
#include "features/ads/layer/bid_floors.h"

#include <stdexcept>

#include "features/ads/layer/ad_tracking.h"
#include "features/ads/layer/mediation_sdk_ad_mediator.h"
#include "foundation/logging/cdebug.h"

namespace tessary::ads {
namespace {

using Builder = TrackingParameters::Builder;

// Turns the pointer into a reference inside the initialiser list, so a null throws before the
// controller exists and the other methods need no null check.
MediationSdkAdMediator& Required(MediationSdkAdMediator* mediator) {
  if (!mediator) throw std::invalid_argument("mediator");
  return *mediator;
}

// A format that is neither of the two leaves the builder as it was, and the event goes out without
// a format.
void AppendFormat(Builder& builder, AdFormat format) {
  if (format == AdFormat::Rewarded) builder.WithRewarded();
  if (format == AdFormat::Interstitial) builder.WithInterstitial();
}

}  // namespace

// The mediator calls this from its own initialiser list, when it is not yet fully built. Only its
// address may be taken here; calling its methods has to wait.
MediationAlternateBidFloorController::MediationAlternateBidFloorController(
    MediationSdkAdMediator* mediator)
    : _mediator(Required(mediator)) {}

// Nothing reaches the network yet. An unsupported format is ignored, and nullopt is a valid value
// that replaces an earlier floor.
void MediationAlternateBidFloorController::SetFloor(AdFormat format,
                                                    std::optional<double> floorUsd) {
  if (!BidFloorHelper::SupportsBidFloor(format)) return;
  _floors[format] = BidFloorHelper::SanitizeBidFloor(floorUsd);
}

std::optional<double> MediationAlternateBidFloorController::GetFloor(AdFormat format) const {
  const auto floor = _floors.find(format);
  return floor == _floors.end() ? std::nullopt : floor->second;
}

// A nullopt has several meanings that the caller cannot tell apart: the id is empty, the unit was
// never handled, it was skipped, or it was handled while no floor was set.
std::optional<double> MediationAlternateBidFloorController::GetLastAppliedFloor(
    const std::string& adUnitId) const {
  if (adUnitId.empty()) return std::nullopt;
  const auto floor = _lastAppliedFloorByAdUnit.find(adUnitId);
  return floor == _lastAppliedFloorByAdUnit.end() ? std::nullopt : floor->second;
}

bool MediationAlternateBidFloorController::IsAlternateAdUnit(AdFormat format,
                                                             const std::string& adUnitId) const {
  std::string alternate;
  return _mediator.TryGetAlternateAdUnitId(format, alternate) && !adUnitId.empty() &&
         adUnitId == alternate;
}

// Not a pure question: for a unit that is skipped although its format and id are valid, it also
// clears the recorded floor, so that GetLastAppliedFloor does not report an old one. With primary
// "A" and alternate "B", "B" gives false, while "A" gives true and is recorded with nullopt.
bool MediationAlternateBidFloorController::ShouldSkipBidFloor(AdFormat format,
                                                              const std::string& adUnitId) {
  if (!BidFloorHelper::SupportsBidFloor(format)) {
    CDebug::LogFormat(LogSource{.Tag = LogTag},
                      "Skipping bid floor application; unsupported format {0}.", EnumName(format));
    return true;
  }
  if (adUnitId.empty()) {
    CDebug::LogWarning("Cannot apply bid floor; adUnitId is null or empty.", {}, LogTag);
    return true;
  }
  // Every format other than Interstitial is taken as Rewarded here, so a further supported format
  // would need a branch of its own. The same holds for the choice of SdkAdKind when the floor is
  // applied.
  const std::string& alternate = format == AdFormat::Interstitial
                                     ? _mediator.AlternateInterstitialId()
                                     : _mediator.AlternateRewardedId();
  if (!alternate.empty() && _mediator.HasAlternate(format)) {
    if (adUnitId == alternate) return false;
    _lastAppliedFloorByAdUnit[adUnitId] = std::nullopt;
    CDebug::Log("Skipping bid floor; '" + adUnitId + "' is not the alternate ad unit.", {}, LogTag);
    return true;
  }
  // Reached when the format has no alternate, which includes an alternate id equal to the primary
  // one.
  _lastAppliedFloorByAdUnit[adUnitId] = std::nullopt;
  CDebug::LogWarningFormat(LogSource{.Tag = LogTag},
                           "Cannot apply bid floor; no alternate ad unit configured for {0}.",
                           EnumName(format));
  return true;
}

void MediationAlternateBidFloorController::ApplyBidFloorParametersToAlternateAdLoad(
    AdFormat format, const std::string& adUnitId) {
  if (ShouldSkipBidFloor(format, adUnitId)) return;
  const std::optional<double> floor = GetFloor(format);
  _lastAppliedFloorByAdUnit[adUnitId] = floor;
  const SdkAdKind kind =
      format == AdFormat::Interstitial ? SdkAdKind::Interstitial : SdkAdKind::Rewarded;
  // Both parameters are written even without a floor, so that values from an earlier floor do not
  // stay in force. A floor of 1.5 sends "true" here; clearing it later sends "false" and the
  // formatted form of no floor.
  _mediator.Sdk().SetExtraParameter(kind, adUnitId, DisableAutoRetriesKey,
                                    floor ? "true" : "false");
  _mediator.Sdk().SetExtraParameter(kind, adUnitId, BidFloorParameterKey,
                                    BidFloorHelper::FormatBidFloor(floor));
}

namespace MediationAdLoadTracking {

std::string NormalizeString(const std::string& value) {
  return TrackingBuilderExtensions::Normalize(value);
}

void TrackLoadRequested(AdFormat format, const std::string& adUnitId, bool isAlternate,
                        std::optional<double> bidFloorUsd, AdLoadSource source) {
  Builder builder("AdLoadRequested");
  builder.WithString("AdUnitId", NormalizeString(adUnitId))
      .WithString("IsAlternate", isAlternate ? "true" : "false")
      .WithString("LoadSource", EnumName(source));
  AppendFormat(builder, format);
  builder.WithString("BidFloorUsd", BidFloorHelper::FormatBidFloor(bidFloorUsd));
  AdTracking::TrackEvent(std::move(builder));
}

// The error fields are present in every event. Without errorInfo the code is NullValue and the
// message is the normalised form of an empty string.
void TrackLoadFailed(AdFormat format, const std::string& adUnitId, bool isAlternate,
                     std::optional<double> bidFloorUsd, AdLoadSource source,
                     const SdkErrorInfo* errorInfo) {
  Builder builder("AdLoadFailed");
  builder.WithString("AdUnitId", NormalizeString(adUnitId))
      .WithString("IsAlternate", isAlternate ? "true" : "false")
      .WithString("LoadSource", EnumName(source))
      .WithString("ErrorCode", errorInfo ? std::to_string(errorInfo->Code)
                                         : TrackingBuilderExtensions::NullValue)
      .WithString("ErrorMessage", NormalizeString(errorInfo ? errorInfo->Message : ""));
  AppendFormat(builder, format);
  builder.WithString("BidFloorUsd", BidFloorHelper::FormatBidFloor(bidFloorUsd));
  AdTracking::TrackEvent(std::move(builder));
}

}  // namespace MediationAdLoadTracking
}  // namespace tessary::ads
