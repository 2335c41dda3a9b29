/*
 * Sets up the advert mediator once both a config and a logged-in user exist, and passes load, show
 * and query calls on to it. The config comes with the constructor or later through
 * SetAdsConfigAndInitialize; OnLogin then builds the mediator and the time tracker and connects
 * their events. The mediator's callback sets the initialized flag, and until then the load, show
 * and query calls log an error and do nothing. Load events fill one map per format, from which the
 * ShowBest methods pick the ready advert with the highest revenue. Bid floors and the auto-load
 * choice may arrive early and are kept until the mediator exists.
 */
#include "features/ads/layer/ads_api.h"

#include <limits>
#include <stdexcept>

#include "backend/services/client/i_vantor.h"
#include "backend/services/events/event_methods.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/user/i_user_methods.h"
#include "features/ads/layer/ad_time_tracker.h"
#include "features/ads/layer/ad_tracking.h"
#include "features/ads/layer/legacy_ads_api.h"
#include "features/ads/layer/mediation_sdk_ad_mediator.h"
#include "foundation/logging/cdebug.h"
#include "foundation/motor/motor_events_provider.h"

namespace tessary::ads {
namespace {

void Error(const std::string& message) { CDebug::LogError(message, {}, NewAdsApi::LogTag); }
void Warning(const std::string& message) { CDebug::LogWarning(message, {}, NewAdsApi::LogTag); }
void Info(const std::string& message) { CDebug::Log(message, {}, NewAdsApi::LogTag); }

}  // namespace

std::int64_t NewAdsApi::VantorUserId::GetUserId() const { return _userMethods.GetUserId(); }

void NewAdsApi::CommonSettingsUpdated::AddListener(Owner& owner, std::function<void()> action) {
  // The wrapper drops the settings data that the event carries, for listeners that only need to
  // know of the change.
  _commonMethods.OnSettingsUpdated.Subscribe(owner, [action = std::move(action)] { action(); });
}

void NewAdsApi::CommonSettingsUpdated::AddListener(
    Owner& owner, std::function<void(const vantor::SettingsData&)> action) {
  _commonMethods.OnSettingsUpdated.Subscribe(owner, std::move(action));
}

NewAdsApi::NewAdsApi(const IAdsConfig* adsConfig, vantor::IVantor& vantor,
                     vantor::IUserMethods& userMethods, vantor::ICommonMethods&,
                     const ITrackingConsent& consent, IMotorEventsProvider& motorEventsProvider,
                     IAdMediationSdk& sdk, IAttributionService* attribution)
    : _adsConfig(adsConfig),
      _userMethods(userMethods),
      _consent(consent),
      _motorEventsProvider(motorEventsProvider),
      _sdk(sdk) {
  // The analytics module and the attribution service are set before initialization, which may run
  // to the end of OnLogin inside this constructor if user data is already stored.
  AdTracking::SetEventMethods(vantor.GetInterface<vantor::IEventMethods>());
  MediationSdkAdMediator::Attribution = attribution;
  _oldApi = AdsApi::Instance();
  if (_oldApi) _oldApi->Init(&vantor.QueueExecutor());
  if (_adsConfig) {
    TriggerInitialization();
  } else {
    Warning("Got a null adsConfig object. Deferring initialization...");
  }
}

NewAdsApi::~NewAdsApi() {
  // Subscriptions go first, then the two static pointers are cleared, because they would otherwise
  // remain set after this object is gone.
  Dispose();
  AdTracking::SetEventMethods(nullptr);
  MediationSdkAdMediator::Attribution = nullptr;
}

void NewAdsApi::SetAdsConfigAndInitialize(const IAdsConfig* adsConfig) {
  // The config can be set only once. This test precedes the null check, so a null passed after a
  // valid config logs an error instead of throwing.
  if (_adsConfig) {
    Error("AdsConfig has already been set.");
    return;
  }
  if (!adsConfig) throw std::invalid_argument("adsConfig: AdsConfig cannot be null.");
  // The pointer is kept and read only at login, so the config must still be alive then.
  _adsConfig = adsConfig;
  Info("AdsConfig set successfully. Triggering initialization...");
  TriggerInitialization();
}

void NewAdsApi::TriggerInitialization() {
  Info("'AdsConfig' is now set. Initializing Ads API...");
  // Stored user data counts as a login, so setup runs at once; otherwise it waits for the login
  // event.
  if (_userMethods.HasLocalUserData()) {
    OnLogin();
  } else {
    _userMethods.OnLoginSuccess.Subscribe(
        _loginWait, [this](const vantor::LoginResult& result) { OnLoginSuccess(result); });
  }
}

void NewAdsApi::OnLoginSuccess(const vantor::LoginResult&) { OnLogin(); }

void NewAdsApi::OnLogin() {
  if (!_adsConfig) throw std::invalid_argument("AdsConfig cannot be null.");
  // One mediator for the run: a later login must not set up the network a second time.
  _userMethods.OnLoginSuccess.Unsubscribe(_loginWait);
  if (_adMediator) return;
  const std::shared_ptr<AdMediatorSpec> spec = GetAdMediatorSpec();
  // Created before the mediator, which is handed the object itself, and kept in a member so that
  // it lives on after this method.
  _userId = std::make_unique<VantorUserId>(_userMethods);
  _adMediator = std::make_unique<MediationSdkAdMediator>(
      _sdk, spec, _consent, *_userId, [this] { InvokeOnNetworkInitialized(); },
      [this](const AdViewInfo& info) { InvokeOnAdRevenuePaidEvent(info); });
  // The load listeners are attached before the flush, since the flush can start a load whose
  // result must be recorded. Auto-load is switched on after the flush, so the stored floors are
  // already in place.
  AttachAdLoadTracking();
  FlushPendingAlternateBidFloors();
  _adTimeTracker = std::make_unique<AdTimeTracker>(_sdk, spec);
  _adMediator->EnableAutoLoad(_enableAutoLoad);
  _motorEventsProvider.OnApplicationPauseChanged.Subscribe(
      _pauseWatch, [this](bool isPaused) { ApplicationPauseChanged(isPaused); });
}

std::shared_ptr<AdMediatorSpec> NewAdsApi::GetAdMediatorSpec() const {
  return _adsConfig->GetMediationSdkAndroid();
}

void NewAdsApi::InvokeOnNetworkInitialized() {
  // Set before the event is raised, so a listener can call the load and show methods straight
  // away.
  _initialized = true;
  OnNetworkInitialized.Raise();
}

void NewAdsApi::ApplicationPauseChanged(bool isPaused) {
  if (_adMediator) _adMediator->OnApplicationPause(isPaused);
}

void NewAdsApi::AttachAdLoadTracking() {
  // Detaching first prevents double handling and also forgets the adverts recorded so far.
  DetachAdLoadTracking();
  _adMediator->Interstitial->OnAdLoaded.Subscribe(
      _loadTracking, [this](const AdViewInfo& info) { OnInterstitialLoadedForTracking(info); });
  _adMediator->Rewarded->OnAdLoaded.Subscribe(
      _loadTracking, [this](const AdViewInfo& info) { OnRewardedLoadedForTracking(info); });
}

void NewAdsApi::DetachAdLoadTracking() {
  if (_adMediator) {
    _adMediator->Interstitial->OnAdLoaded.Unsubscribe(_loadTracking);
    _adMediator->Rewarded->OnAdLoaded.Unsubscribe(_loadTracking);
  }
  // Cleared even without a mediator, so no old advert can be selected after a detach.
  _loadedInterstitialAds.clear();
  _loadedRewardedAds.clear();
}

void NewAdsApi::OnInterstitialLoadedForTracking(const AdViewInfo& adViewInfo) {
  if (adViewInfo.AdUnitIdentifier.empty()) return;
  // Keeps the latest load of each unit: a second load of the same unit replaces the earlier
  // revenue.
  _loadedInterstitialAds.insert_or_assign(adViewInfo.AdUnitIdentifier, adViewInfo);
  InvokeOnAdLoadedEvent(adViewInfo);
}

void NewAdsApi::OnRewardedLoadedForTracking(const AdViewInfo& adViewInfo) {
  if (adViewInfo.AdUnitIdentifier.empty()) return;
  _loadedRewardedAds.insert_or_assign(adViewInfo.AdUnitIdentifier, adViewInfo);
  InvokeOnAdLoadedEvent(adViewInfo);
}

void NewAdsApi::FlushPendingAlternateBidFloors() {
  for (const auto& [format, floor] : _alternateBidFloors) {
    if (format != AdFormat::Interstitial && format != AdFormat::Rewarded) continue;
    _adMediator->SetAlternateBidFloor(format, floor);
    // A stored entry may hold no floor; it is still passed on, but only a real floor is worth
    // reloading the alternate unit for.
    if (floor) _adMediator->ReloadAlternate(format);
  }
}

const AdViewInfo* NewAdsApi::TrySelectBest(const OrderedMap<std::string, AdViewInfo>& loaded,
                                           SdkAdKind kind) const {
  const AdViewInfo* best = nullptr;
  double bestRevenue = std::numeric_limits<double>::lowest();
  for (const auto& [unit, info] : loaded) {
    // Adverts with no positive revenue cannot be ranked and are left to the fallback in ShowBest.
    if (info.AdUnitIdentifier.empty() || info.Revenue <= 0) continue;
    // Entries are not removed when an advert is shown, so the SDK is asked whether the unit can
    // still be shown.
    if (!_sdk.IsReady(kind, info.AdUnitIdentifier)) continue;
    // With ready adverts at 0.02 and 0.03 and one at 0.05 that is not ready, 0.03 wins. On a tie
    // the one met first stays.
    if (info.Revenue > bestRevenue) {
      best = &info;
      bestRevenue = info.Revenue;
    }
  }
  // Points into the map that was passed in, so use it before that map changes; null if nothing
  // qualifies.
  return best;
}

const AdViewInfo* NewAdsApi::TrySelectBestInterstitial() const {
  return TrySelectBest(_loadedInterstitialAds, SdkAdKind::Interstitial);
}

const AdViewInfo* NewAdsApi::TrySelectBestRewarded() const {
  return TrySelectBest(_loadedRewardedAds, SdkAdKind::Rewarded);
}

bool NewAdsApi::ShowBest(SdkAdKind kind, const std::string& placementId, bool muted) {
  const bool rewarded = kind == SdkAdKind::Rewarded;
  const AdViewInfo* chosen = rewarded ? TrySelectBestRewarded() : TrySelectBestInterstitial();
  if (chosen) {
    // Without a placement from the caller, the one recorded when the advert loaded is used.
    const std::string placement = placementId.empty() ? chosen->Placement : placementId;
    // The session is opened before Show so that a hidden or failed callback finds it. The chosen
    // unit is passed along because it may differ from the format's primary unit.
    _adTimeTracker->StartShow(
        rewarded ? AdTimeTracker::AdFormatRewarded : AdTimeTracker::AdFormatInter, placement,
        chosen->AdUnitIdentifier);
    _sdk.SetMuted(muted);
    _sdk.Show(kind, chosen->AdUnitIdentifier, placement);
    return true;
  }
  Warning(rewarded ? "ShowBestRewardedAd fallback: no rewarded ads with revenue metadata available."
                   : "ShowBestInterstitialAd fallback: no interstitial ads with revenue metadata "
                     "available.");
  if (rewarded) {
    // The fallback opens its own time session, so none is started here.
    ShowRewardedVideo(placementId, muted);
  } else {
    ShowInterstitial(placementId, muted);
  }
  // False means that no best advert was chosen, not that nothing was shown: the fallback may still
  // have shown one.
  return false;
}

bool NewAdsApi::ShowBestRewardedAd(const std::string& placementId, bool muted) {
  if (!CheckInitialized()) return false;
  return ShowBest(SdkAdKind::Rewarded, placementId, muted);
}

bool NewAdsApi::ShowBestInterstitialAd(const std::string& placementId, bool muted) {
  if (!CheckInitialized()) return false;
  return ShowBest(SdkAdKind::Interstitial, placementId, muted);
}

bool NewAdsApi::CheckInitialized() const {
  // The methods behind this gate use the mediator without a null check, relying on the flag being
  // set only by the mediator's callback.
  if (_initialized) return true;
  Error("API is not initialized.");
  return false;
}

// Null until login has created the mediator; unlike the calls below, this does not wait for the
// network to be initialized.
ads::Interstitial* NewAdsApi::Interstitial() const {
  return _adMediator ? _adMediator->Interstitial.get() : nullptr;
}
ads::Rewarded* NewAdsApi::Rewarded() const {
  return _adMediator ? _adMediator->Rewarded.get() : nullptr;
}
ads::Banner* NewAdsApi::Banner() const { return _adMediator ? _adMediator->Banner.get() : nullptr; }

void NewAdsApi::LoadInterstitial() {
  if (CheckInitialized()) _adMediator->LoadInterstitial();
}
void NewAdsApi::LoadRewarded() {
  if (CheckInitialized()) _adMediator->LoadRewarded();
}
void NewAdsApi::LoadBanner(const std::string& placementId) {
  if (CheckInitialized()) _adMediator->LoadBanner(placementId);
}
void NewAdsApi::ShowBanner() {
  if (CheckInitialized()) _adMediator->ShowBanner();
}
void NewAdsApi::HideBanner() {
  if (CheckInitialized()) _adMediator->HideBanner();
}
void NewAdsApi::DestroyBanner() {
  if (CheckInitialized()) _adMediator->DestroyBanner();
}
bool NewAdsApi::IsRewardedAdAvailable() const {
  // Before initialization the answer is false, and each such query logs an error.
  return CheckInitialized() && _adMediator->IsRewardedAdAvailable();
}
bool NewAdsApi::IsInterstitialAdAvailable() const {
  return CheckInitialized() && _adMediator->IsInterstitialAdAvailable();
}

void NewAdsApi::ShowRewardedVideo(const std::string& placementId, bool muted) {
  if (!CheckInitialized()) return;
  // No unit is passed, so the session is recorded under the format's primary unit.
  _adTimeTracker->StartShow(AdTimeTracker::AdFormatRewarded, placementId);
  _adMediator->ShowRewardedVideo(placementId, muted);
}

void NewAdsApi::ShowInterstitial(const std::string& placementId, bool muted) {
  if (!CheckInitialized()) return;
  _adTimeTracker->StartShow(AdTimeTracker::AdFormatInter, placementId);
  _adMediator->ShowInterstitial(placementId, muted);
}

bool NewAdsApi::IsRewardedVideoPlacementCapped(const std::string& placementId) const {
  // False before initialization too, so it does not by itself prove that the placement is
  // uncapped.
  return CheckInitialized() && _adMediator->IsRewardedVideoPlacementCapped(placementId);
}
bool NewAdsApi::IsInterstitialPlacementCapped(const std::string& placementId) const {
  return CheckInitialized() && _adMediator->IsInterstitialPlacementCapped(placementId);
}

void NewAdsApi::EnableAutoLoad(bool enable) {
  // Remembered as well as passed on, because OnLogin applies the stored choice to a mediator
  // created later.
  _enableAutoLoad = enable;
  if (_adMediator) _adMediator->EnableAutoLoad(enable);
}

void NewAdsApi::SetAlternateBidFloor(AdFormat format, std::optional<double> floorUsd, bool reload) {
  if (!BidFloorHelper::SupportsBidFloor(format)) {
    CDebug::LogWarningFormat(LogSource{.Tag = LogTag},
                             "SetAlternateBidFloor invoked with unsupported format {0}",
                             EnumName(format));
    return;
  }
  const auto floor = BidFloorHelper::SanitizeBidFloor(floorUsd);
  // An unusable floor is stored as none and so clears an earlier one: 0.5 followed by -1 leaves no
  // floor.
  _alternateBidFloors[format] = floor;
  if (_adMediator) {
    _adMediator->SetAlternateBidFloor(format, floor);
    // The floor is set first so that the reload can use it.
    if (reload) _adMediator->ReloadAlternate(format);
    return;
  }
  Warning("The bid floor of " + EnumName(format) +
          " was set before the network's mediator is ready; it is kept until then.");
}

void NewAdsApi::Unsubscribe() {
  if (CheckInitialized()) _adMediator->Unsubscribe();
}

void NewAdsApi::Dispose() {
  // The tracker and the mediator may not exist yet if login never came, hence the null checks here
  // and in DetachAdLoadTracking. The objects themselves are kept; only their event connections are
  // cut.
  if (_adTimeTracker) _adTimeTracker->Unsubscribe();
  _motorEventsProvider.OnApplicationPauseChanged.Unsubscribe(_pauseWatch);
  _userMethods.OnLoginSuccess.Unsubscribe(_loginWait);
  DetachAdLoadTracking();
}

}  // namespace tessary::ads
