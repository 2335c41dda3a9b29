/*
 * Puts a veto, the advert rules and the state of the advert layer in front of each show, and turns
 * the layer's callbacks into one awaitable result. A show that starts returns Opened at once with
 * a task; the callback for the advert's end resolves the promise behind it. The callbacks carry no
 * placement, so the last one shown is remembered per type and used for tracking and for the view
 * history. Handlers are attached once, when the network is ready, and the first adverts are loaded
 * right after.
 */
#include "features/ads/system/ads_system.h"

#include "backend/services/client/i_vantor.h"
#include "backend/services/settings/common_methods.h"
#include "features/ads/layer/ads_api.h"
#include "framework/quenby/tracking/standard_tracking_api.h"
#include "framework/quenby/tracking/tracking_system.h"

namespace tessary::ads {
namespace {

using Status = RewardedVideoAvailability::AvailabilityStatus;

// Carries no task, so a caller must look at Result before awaiting it.
CachedResultValue<AdsResult> Failed() { return {{AdsResultState::Failed}, std::nullopt}; }

}  // namespace

// The config manager loads its history through _persistence while it is being constructed, so
// _persistence must stay declared before it in the class.
AdsSystem::AdsSystem(quenby::ITimeSystem& timeSystem, IAdsApi& adsApi, vantor::IVantor& vantor,
                     vantor::ICommonMethods& commonMethods, quenby::ITrackingSystem& trackingSystem)
    : _adsApi(adsApi),
      _persistence(vantor.Persistence()),
      _adConfigManager(timeSystem, _persistence),
      _commonMethods(commonMethods),
      _trackingSystem(trackingSystem) {
  _adsApi.EnableAutoLoad(true);
  _adsApi.OnNetworkInitialized.Subscribe(*this, &AdsSystem::RegisterCallbacks);
  // Made after the network started, it would otherwise never hear of an advert.
  if (_adsApi.Initialized()) RegisterCallbacks();
}

// Asked for again at each check instead of being kept here. If the property is missing, the empty
// rules set no limit and the config manager allows every placement.
AdRulesConfig AdsSystem::GetAdRulesConfig() const {
  return _commonMethods.SettingsData().GetClientProperty<AdRulesConfig>(kRulesKey).value_or(
      AdRulesConfig{});
}

// Looks only at whether any rule is listed, not at the rules' own Enabled flags. It decides about
// loading in advance, not about showing.
bool AdsSystem::InterstitialsAreEnabled() const {
  const auto rules = GetAdRulesConfig();
  return rules.Interstitials && !rules.Interstitials->empty();
}

bool AdsSystem::RewardedVideosAreEnabled() const {
  const auto rules = GetAdRulesConfig();
  return rules.RewardedVideos && !rules.RewardedVideos->empty();
}

// The handler can only refuse: its yes still has to pass the caps and the pacing.
bool AdsSystem::RulesAllowInterstitial(const std::string& placement) {
  if (_customEligibilityHandler && !_customEligibilityHandler->CanShowInterstitial(placement))
    return false;
  return _adConfigManager.CheckAdRules(placement, AdConfigManager::AdType::Interstitial,
                                       GetAdRulesConfig());
}

bool AdsSystem::RulesAllowRewardedVideo(const std::string& placement) {
  if (_customEligibilityHandler && !_customEligibilityHandler->CanShowRewardedVideo(placement))
    return false;
  return _adConfigManager.CheckAdRules(placement, AdConfigManager::AdType::RewardedVideo,
                                       GetAdRulesConfig());
}

bool AdsSystem::RulesAllowBanner(const std::string& placement) {
  if (_customEligibilityHandler && !_customEligibilityHandler->CanShowBanner(placement))
    return false;
  return _adConfigManager.CanShowBanner(placement, GetAdRulesConfig());
}

bool AdsSystem::ShouldShowInterstitial(const std::string& placement) {
  // The order matters: the layer is asked for a loaded advert only once it is initialized.
  return RulesAllowInterstitial(placement) && _adsApi.Initialized() &&
         _adsApi.IsInterstitialAdAvailable();
}

bool AdsSystem::CanPlayRewardedVideo(const std::string& placement) {
  return RulesAllowRewardedVideo(placement) && _adsApi.Initialized() &&
         _adsApi.IsRewardedAdAvailable();
}

CachedResultValue<AdsResult> AdsSystem::ShowInterstitial(const std::string& placement) {
  if (!ShouldShowInterstitial(placement)) return Failed();
  _adsApi.ShowInterstitial(placement, true);
  // Kept for OnInsterstitialClosedHandler, which gets no arguments and needs the placement to
  // track and record the view.
  _interstitialPlacement = placement;
  // A show that a new one overtakes ends as closed, so that nobody waits for it for ever.
  if (_currentInterstitialResultPromise)
    _currentInterstitialResultPromise->Resolve(AdsResult{AdsResultState::Closed});
  // Replaces the promise of the earlier show, so that one has to be resolved before this line.
  _currentInterstitialResultPromise.emplace(*this);
  return {{AdsResultState::Opened}, *_currentInterstitialResultPromise};
}

CachedResultValue<AdsResult> AdsSystem::ShowRewardedVideo(const std::string& placement) {
  if (!CanPlayRewardedVideo(placement)) return Failed();
  // Cleared before the video starts, so that a reward earned in an earlier video cannot be
  // credited to this one. A refused show returns above and leaves the flag alone.
  _canClaimReward = false;
  _adsApi.ShowRewardedVideo(placement, true);
  _rewardedPlacement = placement;
  if (_currentRewardedResultPromise)
    _currentRewardedResultPromise->Resolve(AdsResult{AdsResultState::Closed});
  _currentRewardedResultPromise.emplace(*this);
  return {{AdsResultState::Opened}, *_currentRewardedResultPromise};
}

// Separates the reasons for a refusal: a veto has no known end, an advert that is not loaded is
// NoFill with a wait of 0, and a refusal by the rules carries the seconds until the limits lift,
// or -1.
RewardedVideoAvailability AdsSystem::GetRewardedVideoAvailability(const std::string& placement) {
  if (_customEligibilityHandler && !_customEligibilityHandler->CanShowRewardedVideo(placement))
    return {Status::UnAvailable, -1};
  // Read once, so that the check and the wait below are worked out from the same rules.
  const AdRulesConfig rules = GetAdRulesConfig();
  if (_adConfigManager.CheckAdRules(placement, AdConfigManager::AdType::RewardedVideo, rules)) {
    const bool ready = _adsApi.Initialized() && _adsApi.IsRewardedAdAvailable();
    return {ready ? Status::Available : Status::NoFill, 0};
  }
  return {Status::UnAvailableUntil,
          _adConfigManager.GetSecondsToNextRewardedVideo(placement, rules)};
}

void AdsSystem::ShowBanner(const std::string& placement) {
  if (!_adsApi.Initialized()) return;
  if (RulesAllowBanner(placement)) {
    _adsApi.LoadBanner(placement);
    _adsApi.ShowBanner();
  } else {
    // A refused placement also takes down a banner that an earlier call may have left on screen.
    _adsApi.HideBanner();
  }
}

void AdsSystem::HideBanner(const std::string&) {
  if (_adsApi.Initialized()) _adsApi.HideBanner();
}

void AdsSystem::RegisterCallbacks() {
  // The constructor and the network event can both lead here; a second subscription would record
  // and track each view twice.
  if (_callbacksRegistered) return;
  _callbacksRegistered = true;
  if (Interstitial* interstitial = _adsApi.Interstitial()) {
    interstitial->OnAdDisplayFailed.Subscribe(*this, &AdsSystem::OnInsterstitialShowFailedHandler);
    interstitial->OnAdHidden.Subscribe(*this, &AdsSystem::OnInsterstitialClosedHandler);
  }
  if (Rewarded* rewarded = _adsApi.Rewarded()) {
    rewarded->OnAdHidden.Subscribe(*this, &AdsSystem::OnRewardedClosedHandler);
    rewarded->OnAdReceivedReward.Subscribe(*this, &AdsSystem::OnRewardedSuccededHandler);
    rewarded->OnAdShowFailed.Subscribe(*this, &AdsSystem::OnRewardedShowFailedHandler);
  }
  // Loading comes last, when the handlers are already attached.
  if (InterstitialsAreEnabled()) _adsApi.LoadInterstitial();
  if (RewardedVideosAreEnabled()) _adsApi.LoadRewarded();
}

// An interstitial counts as viewed when it is closed, not when it opens. Tracking and history come
// before the promise is resolved, so that whoever waits for the result finds the view already
// counted.
void AdsSystem::OnInsterstitialClosedHandler() {
  _trackingSystem.GetStandardTrackingApi().TrackShowAd({.ad_class = "interstitials",
                                                        .ad_info = "InterstitialView",
                                                        .ad_is_impression = true,
                                                        .ad_is_generating_rev = true,
                                                        .ad_placement = _interstitialPlacement});
  _adConfigManager.DidShowInterstitial(_interstitialPlacement);
  if (_currentInterstitialResultPromise)
    _currentInterstitialResultPromise->Resolve(AdsResult{AdsResultState::Closed});
}

// Ends the show as Closed but records nothing, so a failed display uses up neither the cap nor the
// pacing.
void AdsSystem::OnInsterstitialShowFailedHandler() {
  if (_currentInterstitialResultPromise)
    _currentInterstitialResultPromise->Resolve(AdsResult{AdsResultState::Closed});
}

void AdsSystem::OnRewardedClosedHandler() {
  // The flag is set by the reward callback, which has to arrive before the advert is hidden. A
  // video left early is neither tracked nor recorded and does not use up the daily cap.
  if (_canClaimReward) {
    _trackingSystem.GetStandardTrackingApi().TrackShowAd({.ad_class = "videos",
                                                          .ad_info = "RewardedVideoCompletion",
                                                          .ad_is_impression = true,
                                                          .ad_is_generating_rev = true,
                                                          .ad_placement = _rewardedPlacement});
    _adConfigManager.DidShowRewardedVideo(_rewardedPlacement);
  }
  if (_currentRewardedResultPromise) {
    _currentRewardedResultPromise->Resolve(
        AdsResult{_canClaimReward ? AdsResultState::Rewarded : AdsResultState::Closed});
  }
}

// Followed too, so that a video that cannot be displayed does not leave its show waiting.
void AdsSystem::OnRewardedShowFailedHandler() {
  if (_currentRewardedResultPromise)
    _currentRewardedResultPromise->Resolve(AdsResult{AdsResultState::Closed});
}

// True only if the reward was earned: a refused show gives false without waiting, and a video that
// was closed early, failed or was overtaken gives false once its promise is resolved.
Task<bool> AdsSystem::WatchRewardedVideo(std::string placementId) {
  const CachedResultValue<AdsResult> shown = ShowRewardedVideo(placementId);
  if (shown.CachedResult.State != AdsResultState::Opened || !shown.Result) co_return false;
  const AdsResult result = co_await *shown.Result;
  co_return result.State == AdsResultState::Rewarded;
}

}  // namespace tessary::ads
