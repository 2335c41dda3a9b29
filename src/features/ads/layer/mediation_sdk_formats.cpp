/*
 * Loads interstitial, rewarded and banner adverts and answers the network's callbacks. Each format
 * subscribes in its constructor with itself as owner, is marked ready by ProviderLoaded, and drops
 * its subscriptions in Unsubscribe. Interstitial and rewarded share one helper for their units:
 * LoadAdUnit applies the bid floor, tracks the request, remembers why the unit was loaded and asks
 * the network. The answer returns as Loaded, which resets that unit's retry timer, or as
 * LoadFailed, which starts it. Records read the remembered source and floor, so a record has to be
 * built before the unit is loaded again. The banner talks to the network directly and has no retry
 * timer.
 */
#include "features/ads/layer/mediation_sdk_formats.h"

#include <fmt/format.h>
#include <algorithm>

#include "features/ads/layer/mediation_sdk_ad_mediator.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"

namespace tessary::ads {
namespace {

std::string FailureText(const std::string& opening, const SdkErrorInfo& error) {
  return opening + "Code=" + error.CodeName + "\n" + "Message=" + error.Message +
         "\nInfo=" + error.LoadFailureInfo;
}

// Walks the events through their common base, since their callback types differ. An event added to
// SdkAdCallbacks and subscribed by a format has to be listed here too, or its subscription would
// survive Unsubscribe.
void UnsubscribeAll(SdkAdCallbacks& sdk, const Owner& owner) {
  for (const EventBase* event : std::initializer_list<const EventBase*>{
           &sdk.Loaded, &sdk.LoadFailed, &sdk.Displayed, &sdk.DisplayFailed, &sdk.Clicked,
           &sdk.Hidden, &sdk.ReceivedReward, &sdk.RevenuePaid, &sdk.Collapsed, &sdk.Expanded})
    event->Unsubscribe(owner);
}

}  // namespace

// The wait doubles with each attempt up to the cap: attempt 3 gives 1 << 3 = 8 seconds, attempt 10
// is cut to 6 and gives 64. The cap also keeps the shift within the range of an int.
Seconds MediationSdkLoadRetryTimer::DelayFor(int attempt) {
  return Seconds(1 << std::min(kMaxExponent, attempt));
}

void MediationSdkLoadRetryTimer::StartRetryTimer(std::function<void()> callback) {
  ++_retryAttempt;
  // The raised number belongs to this wait alone. If a second failure comes during the first wait,
  // wait 1 wakes after 2 seconds, finds _wait at 2 and ends without calling back; wait 2 calls
  // back after its 4 seconds.
  Wait(DelayFor(_retryAttempt), ++_wait, std::move(callback)).Forget();
}

void MediationSdkLoadRetryTimer::Reset() {
  _retryAttempt = 0;
  // Makes the number of a pending wait stale, so its callback is dropped. Without this, a unit
  // that was just loaded would be requested again when the old wait ran out.
  ++_wait;
}

// The arguments are taken by value so that the coroutine keeps its own callback and number while
// it is suspended.
Task<> MediationSdkLoadRetryTimer::Wait(Seconds delay, int wait, std::function<void()> callback) {
  co_await UnscaledDelay(delay);
  // A later start or a reset has replaced this wait.
  if (wait == _wait) callback();
}

MediationSdkUnits::MediationSdkUnits(MediationSdkAdMediator& mediator, AdFormat format,
                                     std::string timerName, std::string alternateTimerName)
    : _adMediator(mediator),
      _format(format),
      _timerName(std::move(timerName)),
      _alternateTimerName(std::move(alternateTimerName)) {}

SdkAdKind MediationSdkUnits::Kind() const {
  return _format == AdFormat::Interstitial ? SdkAdKind::Interstitial : SdkAdKind::Rewarded;
}

const std::string& MediationSdkUnits::PrimaryAdUnitId() const {
  return _format == AdFormat::Interstitial ? _adMediator.MediatorSpec->InterstitialAdUnitId
                                           : _adMediator.MediatorSpec->RewardedAdUnitId;
}

const std::string& MediationSdkUnits::AlternateAdUnitId() const {
  return _format == AdFormat::Interstitial ? _adMediator.AlternateInterstitialId()
                                           : _adMediator.AlternateRewardedId();
}

// Made on first use. Each unit has its own timer, so repeated failures of the alternate unit do
// not lengthen the primary unit's wait.
MediationSdkLoadRetryTimer& MediationSdkUnits::PrimaryRetryTimer() {
  if (!_primaryRetryTimer)
    _primaryRetryTimer = std::make_unique<MediationSdkLoadRetryTimer>(_timerName);
  return *_primaryRetryTimer;
}

MediationSdkLoadRetryTimer& MediationSdkUnits::AlternateRetryTimer() {
  if (!_alternateRetryTimer)
    _alternateRetryTimer = std::make_unique<MediationSdkLoadRetryTimer>(_alternateTimerName);
  return *_alternateRetryTimer;
}

MediationSdkLoadRetryTimer& MediationSdkUnits::RetryTimerFor(const std::string& adUnitId) {
  // The primary id is compared first, so if both ids are equal the primary timer serves them. An
  // unknown id also falls through to the primary timer.
  if (adUnitId != PrimaryAdUnitId() && !AlternateAdUnitId().empty() &&
      adUnitId == AlternateAdUnitId())
    return AlternateRetryTimer();
  return PrimaryRetryTimer();
}

// An unset primary id matches nothing, not even an empty id.
bool MediationSdkUnits::IsPrimaryAdUnit(const std::string& adUnitId) const {
  return !PrimaryAdUnitId().empty() && PrimaryAdUnitId() == adUnitId;
}

// A unit with no recorded load, or an empty id, counts as an initial load.
AdLoadSource MediationSdkUnits::GetLastLoadSource(const std::string& adUnitId) const {
  const auto source = _lastLoadSourceByAdUnit.find(adUnitId);
  return adUnitId.empty() || source == _lastLoadSourceByAdUnit.end() ? AdLoadSource::InitialLoad
                                                                     : source->second;
}

void MediationSdkUnits::LoadAdUnit(const std::string& adUnitId, AdLoadSource source) {
  if (adUnitId.empty()) return;
  MediationAlternateBidFloorController& floors = _adMediator.BidFloorController();
  // Comes before the tracking call and the load, so that GetLastAppliedFloor reports the floor of
  // this request and not that of the one before.
  floors.ApplyBidFloorParametersToAlternateAdLoad(_format, adUnitId);
  MediationAdLoadTracking::TrackLoadRequested(_format, adUnitId,
                                              floors.IsAlternateAdUnit(_format, adUnitId),
                                              floors.GetLastAppliedFloor(adUnitId), source);
  // Recorded before Load, so that a callback arriving during that call already reads the right
  // source.
  _lastLoadSourceByAdUnit[adUnitId] = source;
  _adMediator.Sdk().Load(Kind(), adUnitId);
}

void MediationSdkUnits::LoadAlternateAdUnit(AdLoadSource source) {
  // Does nothing until ProviderLoaded has set the flag, or when the spec names no alternate unit.
  if (!SdkLoaded || AlternateAdUnitId().empty()) return;
  // Drops a pending retry, which would otherwise load the same unit a second time, and starts the
  // waits from the beginning.
  AlternateRetryTimer().Reset();
  LoadAdUnit(AlternateAdUnitId(), source);
}

// Starts from the network's data, or from the format and unit id when there is none, as after a
// failed load. The floor, the source and the alternate mark are then set from this layer's own
// state in both cases.
AdViewInfo MediationSdkUnits::CreateAdViewInfo(const std::string& adUnitId,
                                               const SdkAdInfo* sdkAdInfo) const {
  AdViewInfo info;
  if (sdkAdInfo) {
    info = AdViewInfo::FromMediationAdInfo(*sdkAdInfo);
  } else {
    info.Platform = "MediationSdk";
    info.Format = _format == AdFormat::Interstitial ? "Interstitial" : "Rewarded";
    info.AdUnitIdentifier = adUnitId;
  }
  // The network's data may lack these two, so they are filled in here; values it did give are
  // kept.
  if (info.Platform.empty()) info.Platform = "MediationSdk";
  if (info.AdUnitIdentifier.empty()) info.AdUnitIdentifier = adUnitId;
  MediationAlternateBidFloorController& floors = _adMediator.BidFloorController();
  info.RequestedBidFloor = floors.GetLastAppliedFloor(adUnitId);
  info.LoadSource = GetLastLoadSource(adUnitId);
  info.IsAlternate = floors.IsAlternateAdUnit(_format, adUnitId);
  return info;
}

// Only a primary unit's failure reaches the format's listeners, through raisePrimaryFailure. An
// alternate unit's failure is tracked and logged instead. In either case the unit is tried again
// after its timer's wait.
void MediationSdkUnits::LoadFailed(
    const std::string& adUnitId, const SdkErrorInfo& error, const std::string& failedText,
    const std::string& alternateFailedFormat,
    const std::function<void(const AdViewInfo&)>& raisePrimaryFailure) {
  MediationAlternateBidFloorController& floors = _adMediator.BidFloorController();
  const bool primary = IsPrimaryAdUnit(adUnitId);
  const bool alternate = floors.IsAlternateAdUnit(_format, adUnitId);
  const auto floor = floors.GetLastAppliedFloor(adUnitId);
  const AdLoadSource source = GetLastLoadSource(adUnitId);
  if (alternate) {
    MediationAdLoadTracking::TrackLoadFailed(_format, adUnitId, true, floor, source, &error);
  }
  if (primary) {
    _adMediator.Log(FailureText(failedText, error));
    raisePrimaryFailure(CreateAdViewInfo(adUnitId, nullptr));
  } else {
    // The pattern arrives as a parameter, so fmt cannot check it when compiling and needs
    // fmt::runtime. It may use {0} for the unit, {1} for the code and {2} for the message.
    _adMediator.Log(
        fmt::format(fmt::runtime(alternateFailedFormat), adUnitId, error.CodeName, error.Message));
  }
  RetryTimerFor(adUnitId).StartRetryTimer(
      [this, adUnitId] { LoadAdUnit(adUnitId, AdLoadSource::Retry); });
}

// Both units report to the same handlers, and the unit id in each callback tells them apart.
MediationSdkInterstitial::MediationSdkInterstitial(MediationSdkAdMediator& mediator)
    : _adMediator(mediator),
      _units(mediator, AdFormat::Interstitial, "MediationSdkInterstitialLoadRetryTimer",
             "MediationSdkAlternateInterstitialLoadRetryTimer") {
  SdkAdCallbacks& sdk = mediator.Sdk().Interstitials;
  sdk.Loaded.Subscribe(*this, [this](const std::string& unit, const SdkAdInfo& info) {
    _adMediator.Log("OnInterstitialLoadedEvent");
    InvokeOnAdLoaded(_units.CreateAdViewInfo(unit, &info));
    // A successful load ends the run of failures: the next failure waits 2 seconds again.
    _units.RetryTimerFor(unit).Reset();
  });
  sdk.LoadFailed.Subscribe(*this, [this](const std::string& unit, const SdkErrorInfo& error) {
    // The lambda may capture error by reference, since LoadFailed calls it before returning and
    // does not store it.
    _units.LoadFailed(
        unit, error, "OnInterstitialLoadFailedEvent:\n",
        "Alternate interstitial load failed ({0}): Code={1}, Message={2}",
        [&](const AdViewInfo& record) { InvokeOnAdLoadFailed(record, error.Code, error.Message); });
  });
  sdk.Displayed.Subscribe(*this, [this](const std::string& unit, const SdkAdInfo& info) {
    _adMediator.Log("OnInterstitialDisplayedEvent");
    InvokeOnAdDisplayed(info.ToString(), _units.CreateAdViewInfo(unit, &info));
  });
  sdk.DisplayFailed.Subscribe(
      *this, [this](const std::string& unit, const SdkErrorInfo& error, const SdkAdInfo& info) {
        _adMediator.Log(FailureText("OnInterstitialAdFailedToDisplayEvent:\n", error));
        // Built before the reload, which overwrites the remembered source. For an advert loaded by
        // AutoLoad, the record says AutoLoad; built after the next two calls, it would say Retry.
        const AdViewInfo record = _units.CreateAdViewInfo(unit, &info);
        _units.RetryTimerFor(unit).Reset();
        // Loads at once, without a wait and whatever AutoLoad says, because the advert that failed
        // to show has to be replaced.
        _units.LoadAdUnit(unit, AdLoadSource::Retry);
        InvokeOnAdDisplayFailed(info.ToString(), record, error.Code, error.Message);
      });
  sdk.Clicked.Subscribe(*this, [this](const std::string& unit, const SdkAdInfo& info) {
    _adMediator.Log("OnInterstitialClickedEvent");
    InvokeOnAdClicked(info.Placement, _units.CreateAdViewInfo(unit, &info));
  });
  sdk.Hidden.Subscribe(*this, [this](const std::string& unit, const SdkAdInfo& info) {
    _adMediator.Log("OnInterstitialHiddenEvent");
    InvokeOnAdHidden(_units.CreateAdViewInfo(unit, &info));
    // With auto-load off, nothing is requested here and the next advert waits for a call to Load.
    if (_adMediator.AutoLoad()) {
      _units.RetryTimerFor(unit).Reset();
      _units.LoadAdUnit(unit, AdLoadSource::AutoLoad);
    }
  });
  sdk.RevenuePaid.Subscribe(*this, [this](const std::string& unit, const SdkAdInfo& info) {
    _adMediator.Log("OnInterstitialAdRevenuePaidEvent");
    InvokeOnInterstitialAdRevenuePaid(_units.CreateAdViewInfo(unit, &info));
    // Attribution gets the network's own data, while the format's listeners get the record made
    // from it.
    AttributionUtils::PassAdRevenueDataToAttribution(info);
  });
}

void MediationSdkInterstitial::Load() {
  _units.LoadAdUnit(_units.PrimaryAdUnitId(), AdLoadSource::InitialLoad);
}

void MediationSdkInterstitial::ProviderLoaded() {
  _units.SdkLoaded = true;
  Load();
}

// Takes effect after ProviderLoaded; an earlier call logs an error and leaves the subscriptions in
// place.
void MediationSdkInterstitial::Unsubscribe() {
  if (!_units.SdkLoaded) {
    CDebug::LogError("Interstitial callbacks were to be removed before the network was ready", {},
                     "CoreLogger");
    return;
  }
  UnsubscribeAll(_adMediator.Sdk().Interstitials, *this);
}

MediationSdkRewarded::MediationSdkRewarded(MediationSdkAdMediator& mediator)
    : _adMediator(mediator),
      _units(mediator, AdFormat::Rewarded, "MediationSdkRewardedLoadRetryTimer",
             "MediationSdkAlternateRewardedLoadRetryTimer") {
  SdkAdCallbacks& sdk = mediator.Sdk().Rewarded;
  sdk.Loaded.Subscribe(*this, [this](const std::string& unit, const SdkAdInfo& info) {
    _adMediator.Log("OnRewardedAdLoadedEvent");
    // An alternate unit does not change availability, which is answered for the primary unit, but
    // its load is still announced by the next call.
    if (_units.IsPrimaryAdUnit(unit)) OnAdAvailabilityChanged.Raise(true);
    InvokeOnAdLoaded(_units.CreateAdViewInfo(unit, &info));
    _units.RetryTimerFor(unit).Reset();
  });
  sdk.LoadFailed.Subscribe(*this, [this](const std::string& unit, const SdkErrorInfo& error) {
    _units.LoadFailed(
        unit, error, "OnRewardedAdLoadFailedEvent:\n",
        "Alternate rewarded load failed ({0}): Code={1}, Message={2}",
        [&](const AdViewInfo& record) { InvokeOnAdLoadFailed(record, error.Code, error.Message); });
  });
  sdk.Displayed.Subscribe(*this, [this](const std::string& unit, const SdkAdInfo& info) {
    _adMediator.Log("OnRewardedAdDisplayedEvent");
    InvokeOnAdDisplayed(info.ToString(), _units.CreateAdViewInfo(unit, &info));
  });
  sdk.DisplayFailed.Subscribe(
      *this, [this](const std::string& unit, const SdkErrorInfo& error, const SdkAdInfo& info) {
        _adMediator.Log(FailureText("OnRewardedAdFailedToDisplayEvent:\n", error));
        // Taken before the reload for the same reason as in the interstitial: it must describe the
        // advert that failed, not the new request.
        const AdViewInfo record = _units.CreateAdViewInfo(unit, &info);
        _units.RetryTimerFor(unit).Reset();
        _units.LoadAdUnit(unit, AdLoadSource::Retry);
        InvokeOnAdShowFailed(record, error.Code, error.Message);
      });
  sdk.Clicked.Subscribe(*this, [this](const std::string& unit, const SdkAdInfo& info) {
    _adMediator.Log("OnRewardedAdClickedEvent");
    InvokeOnAdClicked(_units.CreateAdViewInfo(unit, &info));
  });
  sdk.Hidden.Subscribe(*this, [this](const std::string& unit, const SdkAdInfo& info) {
    _adMediator.Log("OnRewardedAdHiddenEvent");
    InvokeOnAdHidden(_units.CreateAdViewInfo(unit, &info));
    if (_adMediator.AutoLoad()) {
      _units.RetryTimerFor(unit).Reset();
      _units.LoadAdUnit(unit, AdLoadSource::AutoLoad);
    }
  });
  sdk.ReceivedReward.Subscribe(*this, [this] {
    _adMediator.Log("OnRewardedAdReceivedRewardEvent");
    InvokeOnAdReceivedReward();
  });
  sdk.RevenuePaid.Subscribe(*this, [this](const std::string& unit, const SdkAdInfo& info) {
    _adMediator.Log("OnRewardedAdRevenuePaidEvent");
    InvokeOnRewardedAdRevenuePaid(_units.CreateAdViewInfo(unit, &info));
    AttributionUtils::PassAdRevenueDataToAttribution(info);
  });
}

void MediationSdkRewarded::Load() {
  if (!_units.SdkLoaded) {
    CDebug::LogError("A rewarded video was to be loaded before the network was ready", {},
                     "CoreLogger");
    return;
  }
  // Raised before the request, so that the true from a Loaded callback comes after it even if the
  // network answers during the call.
  OnAdAvailabilityChanged.Raise(false);
  _units.LoadAdUnit(_units.PrimaryAdUnitId(), AdLoadSource::InitialLoad);
}

void MediationSdkRewarded::ProviderLoaded() {
  // Must be set before Load, which refuses to run without it.
  _units.SdkLoaded = true;
  Load();
}

void MediationSdkRewarded::Unsubscribe() {
  if (!_units.SdkLoaded) {
    CDebug::LogError("Rewarded callbacks were to be removed before the network was ready", {},
                     "CoreLogger");
    return;
  }
  UnsubscribeAll(_adMediator.Sdk().Rewarded, *this);
}

// There is one banner unit, so the handlers need no unit helper and no timer.
MediationSdkBanner::MediationSdkBanner(MediationSdkAdMediator& mediator) : _adMediator(mediator) {
  SdkAdCallbacks& sdk = mediator.Sdk().Banners;
  sdk.Loaded.Subscribe(*this, [this] {
    _adMediator.Log("OnBannerLoadedEvent");
    InvokeOnAdLoaded();
  });
  // The failure is passed on without scheduling another load from here.
  sdk.LoadFailed.Subscribe(*this, [this](const std::string&, const SdkErrorInfo& error) {
    _adMediator.Log(FailureText("OnBannerLoadFailedEvent:\n", error));
    InvokeOnAdLoadFailed();
  });
  sdk.Collapsed.Subscribe(*this, [this] {
    _adMediator.Log("OnBannerCollapsedEvent");
    InvokeOnAdCollapsed();
  });
  sdk.Expanded.Subscribe(*this, [this] {
    _adMediator.Log("OnBannerExpandedEvent");
    InvokeOnAdExpanded();
  });
  sdk.Clicked.Subscribe(*this, [this](const std::string& unit, const SdkAdInfo&) {
    _adMediator.Log("OnBannerClickedEvent");
    InvokeOnAdClicked(unit);
  });
  sdk.RevenuePaid.Subscribe(*this, [this](const std::string&, const SdkAdInfo& info) {
    _adMediator.Log("OnBannerAdRevenuePaidEvent");
    // Banner revenue goes to attribution alone; no format event is raised for it.
    AttributionUtils::PassAdRevenueDataToAttribution(info);
  });
}

void MediationSdkBanner::Load(const std::string& placementId) {
  if (!_sdkLoaded) {
    CDebug::LogError("The banner was to be loaded before the network was ready", {}, "CoreLogger");
    return;
  }
  CDebug::LogWarning("Creating MediationSdk Banner");
  const std::string& unit = _adMediator.MediatorSpec->BannerAdUnitId;
  IAdMediationSdk& sdk = _adMediator.Sdk();
  // The banner is created first because the two settings after it name the same unit. Nothing here
  // shows it; that is a separate call on the mediator.
  sdk.CreateBanner(unit);
  sdk.SetBannerBackgroundColor(unit, 0x000000FF);
  sdk.SetBannerPlacement(unit, placementId);
}

void MediationSdkBanner::Unsubscribe() {
  if (!_sdkLoaded) {
    CDebug::LogError("Banner callbacks were to be removed before the network was ready", {},
                     "CoreLogger");
    return;
  }
  UnsubscribeAll(_adMediator.Sdk().Banners, *this);
}

}  // namespace tessary::ads
