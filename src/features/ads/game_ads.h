// The adverts as the game's screens ask for them: around a game, between its rounds, in the
// puzzle's banner and wherever a video pays for something.
#pragma once

#include "app/game/flow/game_ads.h"
#include "app/shell/widgets/canvas_safe_area.h"
#include "puzzle/view/scope/puzzle_ads.h"

namespace tessary {
class ApplicationUserStateModel;
class IAdMediationSdk;
}  // namespace tessary

namespace tessary::ads {

class BannersApplicationSetting;
class IAdsApi;
class InterstitialsExtensions;
class MultiAdUnitApplicationSetting;

class GameAds final : public IGameAds,
                      public puzzle::IPuzzleAds,
                      public IBannerRules,
                      public Owner {
 public:
  // The rules count rounds by the player who has just played; the game asks only after the
  // player's own turn, which they call player 1.
  static constexpr int kLocalPlayerIndex = 1;

  GameAds(IAdsApi& ads, IAdMediationSdk& sdk, InterstitialsExtensions& interstitials,
          BannersApplicationSetting& banners, const MultiAdUnitApplicationSetting& multiAdUnit,
          ApplicationUserStateModel& applicationState);

  void LoadCoreAds() override;
  void HideBanner() override;
  Task<> WaitForInterstitialAfterMatch() override;
  bool IsRewardedVideoAvailable(const RewardedVideoSetting& setting) const override;
  Task<bool> WaitForRewardedVideo(RewardedVideoSetting setting) override;

  float CoreBannerHeight() const override;
  bool CanShowCoreBanner() const override;
  float ShownBannerHeight() const override;
  void ShowCoreBanner(Owner& game) override;
  Task<> WaitForInterstitialAfterRound(int round) override;
  bool IsRewardedAdAvailable() const override;
  Task<bool> ShowRewardedVideo(std::string placement) override;

 private:
  // Once the network has started: the first loads, and a reload after every closed advert.
  void NetworkInitialized();
  void LoadCoreBanner();
  void KeepBannerAllowed();

  IAdsApi& _ads;
  IAdMediationSdk& _sdk;
  InterstitialsExtensions& _interstitials;
  BannersApplicationSetting& _banners;
  const MultiAdUnitApplicationSetting& _multiAdUnit;
  ApplicationUserStateModel& _applicationState;
  bool _bannerShown = false;
  // The puzzle's banner was asked for before the network had started.
  bool _coreBannerAwaited = false;
};

}  // namespace tessary::ads
