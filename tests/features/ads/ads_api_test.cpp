// The advert facade over a network that the test plays: which loaded advert it shows, what it holds
// until the network's mediator exists, and what it refuses before the network is up.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "backend/services/client/i_vantor.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/support/backend_rig.h"
#include "backend/services/user/i_user_methods.h"
#include "features/ads/layer/ads_api.h"
#include "platform/engine/support/world_test.h"

namespace tessary::ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Loads nothing by itself: the test says which units are ready and what they pay.
class PlayedSdk final : public IAdMediationSdk {
 public:
  void SetUserId(std::string) override {}
  void Initialize() override {}
  bool IsInitialized() const override { return false; }
  void SetHasUserConsent(bool) override {}
  void SetMuted(bool muted) override { Muted = muted; }
  void Load(SdkAdKind, const std::string& adUnitId) override { Loads.push_back(adUnitId); }
  bool IsReady(SdkAdKind, const std::string& adUnitId) const override {
    return Ready.contains(adUnitId);
  }
  void Show(SdkAdKind, const std::string& adUnitId, const std::string& placement) override {
    Shown.push_back(adUnitId + " at " + placement);
  }
  void SetExtraParameter(SdkAdKind, const std::string& adUnitId, const std::string& key,
                         const std::string& value) override {
    Parameters[adUnitId + " " + key] = value;
  }
  void CreateBanner(const std::string&) override {}
  void SetBannerBackgroundColor(const std::string&, std::uint32_t) override {}
  void SetBannerPlacement(const std::string&, const std::string&) override {}
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  void DestroyBanner(const std::string&) override {}
  float BannerHeight() const override { return 0; }
  bool IsBannerShown() const override { return false; }
  void ShowMediationDebugger() override {}

  // The unit has an advert ready that pays `revenue`, shown under `placement`.
  void LoadRewarded(const std::string& adUnitId, double revenue, std::string placement = "Shop") {
    Ready.insert(adUnitId);
    Rewarded.Loaded.Raise(adUnitId, SdkAdInfo{.AdUnitIdentifier = adUnitId,
                                              .Format = "REWARDED",
                                              .Placement = std::move(placement),
                                              .Revenue = revenue});
  }

  bool Muted = false;
  std::set<std::string> Ready;
  std::vector<std::string> Loads, Shown;
  std::map<std::string, std::string> Parameters;
};

struct Consent final : ITrackingConsent {
  bool HasConsented() const override { return true; }
};

class AdsApiTest : public WorldTest {
 protected:
  AdsApiTest() {
    config.mediationSdkAndroidRewardedAdUnitId = "rewarded";
    config.mediationSdkAndroidAlternateRewardedAdUnitId = "rewarded-alt";
    config.mediationSdkAndroidInterstitialAdUnitId = "inter";
    backend.StartLoggedIn();
  }

  std::unique_ptr<NewAdsApi> Make(const IAdsConfig* adsConfig) {
    vantor::IVantor& vantor = backend.Client();
    return std::make_unique<NewAdsApi>(
        adsConfig, vantor, *vantor.GetInterface<vantor::IUserMethods>(),
        *vantor.GetInterface<vantor::ICommonMethods>(), consent, backend.Motor, sdk, nullptr);
  }

  BackendRig backend;
  AdsConfig config;
  Consent consent;
  PlayedSdk sdk;
};

TEST_F(AdsApiTest, TheBestPayingReadyAdvertIsShownAndOtherwiseThePrimaryUnits) {
  const auto ads = Make(&config);
  // Nothing is shown while the network has not said that it is up.
  EXPECT_FALSE(ads->ShowBestRewardedAd("Spin", false));
  EXPECT_THAT(sdk.Shown, IsEmpty());
  EXPECT_TRUE(log.Contains("API is not initialized."));
  sdk.Initialized.Raise(true);
  ASSERT_TRUE(ads->Initialized());

  sdk.LoadRewarded("rewarded", 0.02);
  sdk.LoadRewarded("rewarded-alt", 0.05);
  EXPECT_TRUE(ads->ShowBestRewardedAd("Spin", true));
  EXPECT_TRUE(sdk.Muted);
  // Without a placement of its own, the advert's.
  sdk.LoadRewarded("rewarded", 0.05);
  EXPECT_TRUE(ads->ShowBestRewardedAd("", false));
  // A unit that is no longer ready is passed over.
  sdk.Ready.erase("rewarded");
  EXPECT_TRUE(ads->ShowBestRewardedAd("Spin", false));
  EXPECT_THAT(sdk.Shown,
              ElementsAre("rewarded-alt at Spin", "rewarded at Shop", "rewarded-alt at Spin"));

  // Adverts that pay nothing are never chosen: the primary unit's is shown instead.
  sdk.Shown.clear();
  sdk.LoadRewarded("rewarded", 0);
  sdk.LoadRewarded("rewarded-alt", 0);
  EXPECT_FALSE(ads->ShowBestRewardedAd("Spin", false));
  EXPECT_THAT(sdk.Shown, ElementsAre("rewarded at Spin"));
  EXPECT_TRUE(log.Contains(
      "ShowBestRewardedAd fallback: no rewarded ads with revenue metadata available."));
}

TEST_F(AdsApiTest, AFloorAndAutoLoadGivenBeforeTheMediatorReachItWhenItIsMade) {
  const auto ads = Make(nullptr);
  EXPECT_TRUE(log.Contains("Got a null adsConfig object. Deferring initialization..."));
  ads->SetAlternateBidFloor(AdFormat::Banner, 0.1, true);
  EXPECT_TRUE(log.Contains("SetAlternateBidFloor invoked with unsupported format Banner"));
  ads->SetAlternateBidFloor(AdFormat::Rewarded, 0.25, false);
  ads->EnableAutoLoad(true);
  EXPECT_THAT(sdk.Parameters, IsEmpty());

  ads->SetAdsConfigAndInitialize(&config);
  EXPECT_EQ(sdk.Parameters["rewarded-alt sQ9Xr"], "0.25");
  EXPECT_EQ(sdk.Parameters["rewarded-alt disable_auto_retries"], "true");
  ads->SetAdsConfigAndInitialize(&config);
  EXPECT_TRUE(log.Contains("AdsConfig has already been set."));

  // Auto-load on from the start: a closed advert is loaded again at once.
  sdk.Initialized.Raise(true);
  sdk.LoadRewarded("rewarded", 0.01);
  sdk.Loads.clear();
  sdk.Rewarded.Hidden.Raise("rewarded", SdkAdInfo{.AdUnitIdentifier = "rewarded"});
  EXPECT_THAT(sdk.Loads, ElementsAre("rewarded"));
}

}  // namespace
}  // namespace tessary::ads
