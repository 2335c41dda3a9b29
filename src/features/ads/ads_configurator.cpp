/*
 * Binds the advert layer, its settings and rules, the ad-free button and the game's facade in the
 * container, partly under interfaces and partly as concrete types. The container builds the
 * objects later from their constructor parameters, so the order of the lines carries no meaning. A
 * separate function enters the config asset, the ads service and the types used with it in the
 * type registry.
 */
#include "features/ads/ads_configurator.h"

#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "backend/services/client/i_vantor.h"
#include "backend/services/settings/common_methods.h"
#include "backend/services/user/i_user_methods.h"
#include "features/ads/ads_free_toggle.h"
#include "features/ads/game_ads.h"
#include "features/ads/layer/ads_api.h"
#include "features/ads/rules/banners.h"
#include "features/ads/rules/interstitials.h"
#include "features/ads/rules/rewarded_videos.h"
#include "features/ads/services/ads_service.h"
#include "features/ads/system/ads_system.h"
#include "foundation/motor/motor_events_provider.h"
#include "foundation/scopes/register_asset.h"
#include "platform/engine/assets/type_registry.h"
#include "platform/services/reporting/attribution_service.h"
#include "playercentre/i_kol_center.h"

namespace tessary::ads {
namespace {

// The player's answer to advert tracking, as the player centre keeps it.
class KolCenterTrackingConsent final : public ITrackingConsent {
 public:
  explicit KolCenterTrackingConsent(playercentre::IKolCenter& kolCenterApi)
      : _kolCenterApi(kolCenterApi) {}
  // Asks the player centre on each call and keeps no copy, so a changed answer counts from the
  // next question on.
  bool HasConsented() const override { return _kolCenterApi.Tracking().HasConsented(); }

 private:
  playercentre::IKolCenter& _kolCenterApi;
};

}  // namespace

void AdsConfigurator::Configure(ContainerBuilder& builder) {
  RegisterAsset<AdsConfig>(builder).As<IAdsConfig>();
  builder.Register<KolCenterTrackingConsent>().As<ITrackingConsent>();
  builder.Register<NewAdsApi>().As<IAdsApi>();
  // GameAds takes the multi-ad-unit settings, the banner settings and the interstitial rules by
  // concrete type, so they are registered without an interface.
  builder.Register<MultiAdUnitApplicationSetting>();
  builder.Register<InterstitialsApplicationSetting>();
  builder.Register<BannersApplicationSetting>();
  builder.Register<InterstitialsExtensions>();
  builder.Register<AdsSystem>().As<IAdsSystem, quenby::IRewardedVideos>();
  builder.Register<AdsFreeToggle>().As<puzzle::IAdsFreeToggle>();
  // ShowCoreBanner sets a flag that HideBanner reads, so callers coming through different
  // interfaces must reach the same object.
  builder.Register<GameAds>().As<IGameAds, puzzle::IPuzzleAds, IBannerRules>();
}

void RegisterAdsTypes(TypeRegistry& types) {
  types.Add<AdsConfig>();
  types.Add<AdsService, RewardedVideoAvailabilityModel, RewardedVideoModelParameters,
            ShowInterstitialAction, ShowRewardedVideoAction, BannerAd>();
}

}  // namespace tessary::ads
