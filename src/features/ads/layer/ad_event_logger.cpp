/*
 * Turns the events of the advert facade and of its interstitial and rewarded formats into log
 * lines, failures as errors and the rest as plain messages. Facade subscriptions belong to this
 * object and format subscriptions to _formats, so Dispose ends the two groups separately. The
 * formats are fetched when the network starts, or in the constructor if it already has. Banner
 * events are not logged.
 */
#include "features/ads/layer/ad_event_logger.h"

#include <stdexcept>

#include "features/ads/layer/ads_api.h"
#include "foundation/logging/cdebug.h"

namespace tessary::ads {
namespace {

// The check sits in a function so that it runs before the reference member is bound; dereferencing
// a null pointer there would be undefined behaviour.
IAdsApi& Required(IAdsApi* ads) {
  if (!ads) throw std::invalid_argument("ads");
  return *ads;
}

void Info(const std::string& line) { CDebug::Log(line, {}, AdEventLogger::LogTag); }
void Error(const std::string& line) { CDebug::LogError(line, {}, AdEventLogger::LogTag); }

}  // namespace

AdEventLogger::AdEventLogger(IAdsApi* ads) : _ads(Required(ads)) {
  _ads.OnNetworkInitialized.Subscribe(*this, [this] {
    Info("Ad network initialized");
    SubscribeAdUnitEvents();
  });
  _ads.OnAdRevenuePaidEvent.Subscribe(*this, [](const AdViewInfo& info) {
    // Both fields must be empty for the record to count as missing; with just a platform, say, it
    // is still written out in full.
    Info(info.AdUnitIdentifier.empty() && info.Platform.empty()
             ? "Ad revenue paid (no ad info)"
             : "Ad revenue paid: " + info.ToString());
  });
  if (_ads.Initialized()) SubscribeAdUnitEvents();
}

void AdEventLogger::SubscribeAdUnitEvents() {
  // One format found is enough to count as done, since subscribing again would write each of its
  // lines twice. If both were null, a later call tries again.
  if (_interstitial || _rewarded) return;
  _interstitial = _ads.Interstitial();
  _rewarded = _ads.Rewarded();
  if (_interstitial) {
    _interstitial->OnAdLoaded.Subscribe(
        _formats, [](const AdViewInfo& info) { Info("Interstitial loaded: " + info.ToString()); });
    // The event carries no error details, so the line can only say that the load failed.
    _interstitial->OnAdLoadFailed.Subscribe(_formats, [] { Error("Interstitial load failed"); });
    _interstitial->OnAdDisplayed.Subscribe(_formats, [] { Info("Interstitial displayed"); });
    _interstitial->OnAdDisplayFailed.Subscribe(_formats,
                                               [] { Error("Interstitial display failed"); });
    _interstitial->OnAdClicked.Subscribe(_formats, [] { Info("Interstitial clicked"); });
    _interstitial->OnAdHidden.Subscribe(_formats, [] { Info("Interstitial hidden"); });
  }
  if (_rewarded) {
    _rewarded->OnAdLoaded.Subscribe(
        _formats, [](const AdViewInfo& info) { Info("Rewarded loaded: " + info.ToString()); });
    _rewarded->OnAdLoadFailed.Subscribe(_formats, [] { Error("Rewarded load failed"); });
    _rewarded->OnAdAvailabilityChanged.Subscribe(_formats, [](bool available) {
      Info(std::string("Rewarded availability: ") + (available ? "True" : "False"));
    });
    _rewarded->OnAdDisplayed.Subscribe(_formats, [] { Info("Rewarded displayed"); });
    _rewarded->OnAdStarted.Subscribe(_formats, [] { Info("Rewarded started"); });
    _rewarded->OnAdClicked.Subscribe(_formats, [] { Info("Rewarded clicked"); });
    _rewarded->OnAdHidden.Subscribe(_formats, [] { Info("Rewarded hidden"); });
    _rewarded->OnAdReceivedReward.Subscribe(_formats, [] { Info("Rewarded reward received"); });
    _rewarded->OnAdShowFailed.Subscribe(_formats, [] { Error("Rewarded show failed"); });
  }
}

void AdEventLogger::Dispose() {
  _ads.OnNetworkInitialized.Unsubscribe(*this);
  _ads.OnAdRevenuePaidEvent.Unsubscribe(*this);
  // Ends the format subscriptions together, whether or not there were any. The pointers stay set,
  // so a later SubscribeAdUnitEvents does not start logging again.
  _formats.EndLifetime();
}

}  // namespace tessary::ads
