/*
 * Answers the game's advert requests by joining the advert layer, the placement rules and the
 * player's ad-free status. Until the network has started, waits resolve at once and videos report
 * false, so the game never hangs on an advert. A banner load asked for too early is remembered and
 * made up for in NetworkInitialized. Once shown, the banner lasts until the owner passed to
 * ShowCoreBanner ends, ad-free time begins or HideBanner is called.
 */
#include "features/ads/game_ads.h"

#include "app/shell/user_state/application_user_state.h"
#include "features/ads/layer/ads_api.h"
#include "features/ads/rules/banners.h"
#include "features/ads/rules/interstitials.h"
#include "features/ads/rules/rewarded_videos.h"
#include "platform/services/adverts/ad_mediation_sdk.h"

namespace tessary::ads {

GameAds::GameAds(IAdsApi& ads, IAdMediationSdk& sdk, InterstitialsExtensions& interstitials,
                 BannersApplicationSetting& banners,
                 const MultiAdUnitApplicationSetting& multiAdUnit,
                 ApplicationUserStateModel& applicationState)
    : _ads(ads),
      _sdk(sdk),
      _interstitials(interstitials),
      _banners(banners),
      _multiAdUnit(multiAdUnit),
      _applicationState(applicationState) {
  _sdk.BannerChanged.Subscribe(*this, [this] { BannerChanged.Raise(); });
  // The network may have started before this object was built, and its event may then have passed
  // already; in that case the start is handled directly.
  if (_ads.Initialized()) {
    NetworkInitialized();
  } else {
    _ads.OnNetworkInitialized.Subscribe(*this, &GameAds::NetworkInitialized);
  }
}

void GameAds::NetworkInitialized() {
  // Dropping the subscription makes the first loads a one-time step. The constructor can also come
  // here directly, with nothing subscribed.
  _ads.OnNetworkInitialized.Unsubscribe(*this);
  _ads.LoadInterstitial();
  _ads.LoadRewarded();
  _ads.EnableAutoLoad(true);
  // The exchange clears the flag as it reads it, so several early calls of LoadCoreAds lead to a
  // single banner load.
  if (std::exchange(_coreBannerAwaited, false)) LoadCoreBanner();
}

// The game asks as it starts up, which is mostly before the network has: the interstitial then
// comes with the network's start, and the banner right after it.
void GameAds::LoadCoreAds() {
  if (!_ads.Initialized()) {
    _coreBannerAwaited = true;
    return;
  }
  if (!_ads.IsInterstitialAdAvailable()) _ads.LoadInterstitial();
  LoadCoreBanner();
}

void GameAds::LoadCoreBanner() {
  // The rule is asked before loading too, so no banner is fetched for a placement that may not
  // show one.
  if (BannersExtensions::ShouldShowBanner(_ads, _banners,
                                          BannersApplicationSetting::CoreBannerPlacement))
    _ads.LoadBanner(BannersApplicationSetting::CoreBannerPlacement);
}

void GameAds::HideBanner() {
  // Makes the call harmless when this object has shown no banner, or when it has been hidden
  // already.
  if (!_bannerShown) return;
  _bannerShown = false;
  _ads.HideBanner();
}

Task<> GameAds::WaitForInterstitialAfterMatch() {
  if (!_ads.Initialized()) return Task<>::Resolved();
  return _interstitials.WaitForInterstitialAfterMatch();
}

Task<> GameAds::WaitForInterstitialAfterRound(int round) {
  if (!_ads.Initialized()) return Task<>::Resolved();
  return _interstitials.WaitForInterstitialAfterRound(kLocalPlayerIndex, round);
}

bool GameAds::IsRewardedVideoAvailable(const RewardedVideoSetting& setting) const {
  return _ads.Initialized() && RewardedVideosExtensions::RewardedVideoAvailable(_ads, setting);
}

Task<bool> GameAds::WaitForRewardedVideo(RewardedVideoSetting setting) {
  if (!_ads.Initialized()) return Task<bool>::Resolved(false);
  return RewardedVideosExtensions::WaitForRewardedVideo(*this, &_ads, std::move(setting),
                                                        &_multiAdUnit);
}

bool GameAds::IsRewardedAdAvailable() const {
  return _ads.Initialized() && _ads.IsRewardedAdAvailable();
}

// The placement is taken by value because this is a coroutine: a reference could be dead by the
// time it resumes.
Task<bool> GameAds::ShowRewardedVideo(std::string placement) {
  if (!_ads.Initialized()) co_return false;
  co_return co_await RewardedVideosExtensions::WaitForRewardedVideo(
      *this, &_ads, {.Placement = placement, .MaxPerDay = -1, .CooldownInMinutes = -1},
      &_multiAdUnit);
}

// Tells the height a permitted banner would take, shown or not, while ShownBannerHeight looks at
// the screen. With a height of 50, and the banner allowed but not yet shown, this gives 50 and the
// other 0.
float GameAds::CoreBannerHeight() const { return CanShowCoreBanner() ? _sdk.BannerHeight() : 0; }

float GameAds::ShownBannerHeight() const { return _sdk.IsBannerShown() ? _sdk.BannerHeight() : 0; }

bool GameAds::CanShowCoreBanner() const {
  return _ads.Initialized() && BannersExtensions::ShouldShowBanner(
                                   _ads, _banners, BannersApplicationSetting::CoreBannerPlacement);
}

void GameAds::ShowCoreBanner(Owner& game) {
  if (!_ads.Initialized() || !BannersExtensions::ShouldShowBanner(
                                 _ads, _banners, BannersApplicationSetting::CoreBannerPlacement))
    return;
  BannersExtensions::ShowBanner(_ads, _banners, BannersApplicationSetting::CoreBannerPlacement);
  _bannerShown = true;
  // Owned by the game, not by this object, so the status is watched only as long as that game
  // lasts.
  _applicationState.OnAdFreeStatusChanged.Subscribe(game, [this] { KeepBannerAllowed(); });
  // This object may be gone when the game ends, so the life token is tested before any member is
  // touched. A banner hidden earlier is no problem, as HideBanner then returns at once.
  game.AtEnd([life = Life(), this] {
    if (life) HideBanner();
  });
}

void GameAds::KeepBannerAllowed() {
  // Only ad-free time ends it: a banner's own count must not take it away while it shows.
  if (_applicationState.IsAdFreeActive()) HideBanner();
}

}  // namespace tessary::ads
