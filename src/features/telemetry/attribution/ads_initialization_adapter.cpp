/*
 * Reports the expected revenue of each loaded advert as a trigger value. Initialize hooks the two
 * formats at once or on the network's event, and each load then goes through RevenueValue to
 * attribution and into the log.
 */
#include "features/telemetry/attribution/ads_initialization_adapter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log/log.h"

namespace tessary::telemetry {
namespace {

using Triggers = UserAcquisitionConfig::Triggers;

constexpr double kRevenueScale = 1000;

}  // namespace

Task<> AdsInitializationAdapter::Initialize() {
  // If the network is set up already, its event may have passed, so waiting for it could leave the
  // formats unhooked.
  if (_ads.Initialized()) {
    HookRevenue();
  } else {
    _ads.OnNetworkInitialized.Subscribe(*this, [this] { HookRevenue(); });
  }
  return {};
}

int AdsInitializationAdapter::RevenueValue(double revenue) {
  // NaN and the infinities have no int value, so they count as no revenue.
  if (!std::isfinite(revenue)) return 0;
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  // The clamp comes before the cast because converting a double outside int's range is undefined.
  // The fraction is dropped, not rounded: 0.0125 becomes 12.5 and then 12.
  return static_cast<int>(std::clamp(std::trunc(revenue * kRevenueScale), kLowest, kHighest));
}

void AdsInitializationAdapter::HookRevenue() {
  // Keeps a repeated event from hooking the formats twice, which would report each load twice.
  _ads.OnNetworkInitialized.Unsubscribe(*this);
  _ads.Interstitial()->OnAdLoaded.Subscribe(
      *this, [this](const ads::AdViewInfo& info) { OnInterstitialLoaded(info); });
  _ads.Rewarded()->OnAdLoaded.Subscribe(
      *this, [this](const ads::AdViewInfo& info) { OnRewardedLoaded(info); });
}

void AdsInitializationAdapter::OnInterstitialLoaded(const ads::AdViewInfo& info) {
  _attribution.TrackEvent(Triggers::InterstitialVideoValue, RevenueValue(info.Revenue));
  PrintAdViewInfoLog(info, "Interstitial");
}

void AdsInitializationAdapter::OnRewardedLoaded(const ads::AdViewInfo& info) {
  _attribution.TrackEvent(Triggers::RewardedVideoValue, RevenueValue(info.Revenue));
  PrintAdViewInfoLog(info, "Rewarded");
}

void AdsInitializationAdapter::PrintAdViewInfoLog(const ads::AdViewInfo& info,
                                                  std::string_view kind) {
  Log::Info(fmt::format(
      "[AdsInitializationAdapter] <color=cyan>{} placement {}: Revenue {} {}</color>", kind,
      info.Placement.empty() ? "default" : info.Placement, info.Revenue, info.Currency));
}

}  // namespace tessary::telemetry
