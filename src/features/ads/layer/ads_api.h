// The one entry through which the game loads and shows rewarded videos, interstitials and the
// banner. It sets the network up once the player is logged in, keeps every loaded advert per ad
// unit so that it can show the one that pays most, and holds the alternate units' bid floors until
// the mediator exists.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "features/ads/layer/ad_formats.h"
#include "platform/core/data/ordered_map.h"
#include "platform/services/adverts/ad_mediation_sdk.h"

namespace tessary {
class IAttributionService;
class IMotorEventsProvider;
namespace vantor {
class ICommonMethods;
class IUserMethods;
class IVantor;
struct LoginResult;
}  // namespace vantor
}  // namespace tessary

namespace tessary::ads {

class AdsApi;
class AdTimeTracker;
class MediationSdkAdMediator;

// The events are plain members beside the virtual calls, so a listener can subscribe through the
// interface without knowing the class behind it. The advert formats come back as raw pointers: the
// caller does not own them and must not delete them.
class IAdsApi {
 public:
  virtual ~IAdsApi() = default;

  // There only once the adverts are set up.
  virtual ads::Interstitial* Interstitial() const = 0;
  virtual ads::Rewarded* Rewarded() const = 0;
  virtual ads::Banner* Banner() const = 0;
  virtual bool Initialized() const = 0;

  // These refuse, with an error line, until Initialized.
  virtual void LoadInterstitial() = 0;
  virtual void LoadRewarded() = 0;
  virtual void LoadBanner(const std::string& placementId) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual bool IsRewardedAdAvailable() const = 0;
  virtual bool IsInterstitialAdAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placementId, bool muted) = 0;
  // Whether a loaded advert with revenue was chosen; otherwise the primary unit's is shown.
  virtual bool ShowBestRewardedAd(const std::string& placementId, bool muted) = 0;
  virtual bool IsRewardedVideoPlacementCapped(const std::string& placementId) const = 0;
  virtual bool IsInterstitialPlacementCapped(const std::string& placementId) const = 0;
  virtual void ShowInterstitial(const std::string& placementId, bool muted) = 0;
  virtual bool ShowBestInterstitialAd(const std::string& placementId, bool muted) = 0;
  virtual void EnableAutoLoad(bool enable) = 0;
  // The floor is in US dollars, and nullopt asks for no floor at all. Inside the mediator, setting
  // a floor and loading under it are separate steps: its SetAlternateBidFloor only writes the
  // network parameters, and its ReloadAlternate starts a new load.
  virtual void SetAlternateBidFloor(AdFormat format, std::optional<double> floorUsd,
                                    bool reload) = 0;
  virtual void Unsubscribe() = 0;

  Event<> OnNetworkInitialized;
  Event<AdViewInfo> OnAdLoadedEvent;
  Event<AdViewInfo> OnAdRevenuePaidEvent;
};

// It is an Owner as well as the interface's implementation, so it can itself be the party under
// which event subscriptions are registered and removed.
class NewAdsApi final : public IAdsApi, public Owner {
 public:
  static constexpr const char* LogTag = "NewAdsApi";

  // Adapts the backend's user calls to the one number the mediator asks for. The mediator reads
  // the id in its constructor and passes it to the network before starting it, so the player's id
  // has to be known by the time the mediator is built.
  class VantorUserId final : public IUserId {
   public:
    explicit VantorUserId(vantor::IUserMethods& userMethods) : _userMethods(userMethods) {}
    std::int64_t GetUserId() const override;

   private:
    vantor::IUserMethods& _userMethods;
  };

  // Adapts the backend's settings calls to ISettingsUpdated. A listener may take the new settings
  // or only the news that they changed; both forms are tied to an Owner.
  class CommonSettingsUpdated final : public ISettingsUpdated {
   public:
    explicit CommonSettingsUpdated(vantor::ICommonMethods& commonMethods)
        : _commonMethods(commonMethods) {}
    void AddListener(Owner& owner, std::function<void()> action) override;
    void AddListener(Owner& owner,
                     std::function<void(const vantor::SettingsData&)> action) override;

   private:
    vantor::ICommonMethods& _commonMethods;
  };

  // Without a configuration the set-up waits for SetAdsConfigAndInitialize.
  NewAdsApi(const IAdsConfig* adsConfig, vantor::IVantor& vantor, vantor::IUserMethods& userMethods,
            vantor::ICommonMethods& commonMethods, const ITrackingConsent& consent,
            IMotorEventsProvider& motorEventsProvider, IAdMediationSdk& sdk,
            IAttributionService* attribution);
  // Has to be defined in a source file that includes the mediator and the time tracker: they are
  // only declared here, and unique_ptr needs the complete types to delete them.
  ~NewAdsApi() override;

  ads::Interstitial* Interstitial() const override;
  ads::Rewarded* Rewarded() const override;
  ads::Banner* Banner() const override;
  bool Initialized() const override { return _initialized; }

  void LoadInterstitial() override;
  void LoadRewarded() override;
  void LoadBanner(const std::string& placementId) override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  bool IsRewardedAdAvailable() const override;
  bool IsInterstitialAdAvailable() const override;
  void ShowRewardedVideo(const std::string& placementId, bool muted) override;
  bool ShowBestRewardedAd(const std::string& placementId, bool muted) override;
  bool IsRewardedVideoPlacementCapped(const std::string& placementId) const override;
  bool IsInterstitialPlacementCapped(const std::string& placementId) const override;
  void ShowInterstitial(const std::string& placementId, bool muted) override;
  bool ShowBestInterstitialAd(const std::string& placementId, bool muted) override;
  void EnableAutoLoad(bool enable) override;
  void SetAlternateBidFloor(AdFormat format, std::optional<double> floorUsd, bool reload) override;
  void Unsubscribe() override;

  void SetAdsConfigAndInitialize(const IAdsConfig* adsConfig);
  void Dispose();

 private:
  void TriggerInitialization();
  void OnLoginSuccess(const vantor::LoginResult& loginResult);
  void OnLogin();
  // The spec is writable while it is being filled. The mediator takes it as a pointer to const, so
  // from then on it is read-only there.
  std::shared_ptr<AdMediatorSpec> GetAdMediatorSpec() const;
  void AttachAdLoadTracking();
  void DetachAdLoadTracking();
  void OnInterstitialLoadedForTracking(const AdViewInfo& adViewInfo);
  void OnRewardedLoadedForTracking(const AdViewInfo& adViewInfo);
  void FlushPendingAlternateBidFloors();
  // The result is a pointer, not a copy, so use it at once and do not keep it across a change to
  // the loaded adverts.
  const AdViewInfo* TrySelectBestInterstitial() const;
  const AdViewInfo* TrySelectBestRewarded() const;
  // The map and the kind are passed together and have to match: the rewarded map goes with
  // SdkAdKind::Rewarded and the interstitial map with SdkAdKind::Interstitial.
  const AdViewInfo* TrySelectBest(const OrderedMap<std::string, AdViewInfo>& loaded,
                                  SdkAdKind kind) const;
  bool ShowBest(SdkAdKind kind, const std::string& placementId, bool muted);
  void InvokeOnNetworkInitialized();
  // Takes the same argument as the mediator's revenue callback, which receives the network's data
  // already turned into an AdViewInfo.
  void InvokeOnAdRevenuePaidEvent(const AdViewInfo& adViewInfo) {
    OnAdRevenuePaidEvent.Raise(adViewInfo);
  }
  void InvokeOnAdLoadedEvent(const AdViewInfo& adViewInfo) { OnAdLoadedEvent.Raise(adViewInfo); }
  void ApplicationPauseChanged(bool isPaused);
  // False, with the error line, until Initialized.
  bool CheckInitialized() const;

  // Not owned, and null while the configuration is still to come.
  const IAdsConfig* _adsConfig;
  // These references are borrowed from the caller of the constructor, so the objects behind them
  // must outlive this one.
  vantor::IUserMethods& _userMethods;
  const ITrackingConsent& _consent;
  IMotorEventsProvider& _motorEventsProvider;
  IAdMediationSdk& _sdk;
  // Each map has one entry per key, so a unit's newer advert takes the place of its older one. The
  // two kinds are kept apart so that choosing the best rewarded video can never return an
  // interstitial.
  OrderedMap<std::string, AdViewInfo> _loadedInterstitialAds, _loadedRewardedAds;
  // Not owned: AdsApi is a scene component whose lifetime its own Instance looks after, and
  // Instance returns null once that component has been destroyed.
  AdsApi* _oldApi = nullptr;
  std::unique_ptr<MediationSdkAdMediator> _adMediator;
  std::unique_ptr<AdTimeTracker> _adTimeTracker;
  // An entry that holds nullopt differs from a missing one: the first asks for no floor, the
  // second says that nothing was asked. Since a format has one entry, a floor of 1.5 followed by
  // nullopt leaves only the nullopt.
  std::map<AdFormat, std::optional<double>> _alternateBidFloors;
  // Declared after the mediator and so destroyed before it. That does no harm, because the
  // mediator reads the id in its constructor and keeps no reference to it.
  std::unique_ptr<VantorUserId> _userId;
  bool _initialized = false;
  bool _enableAutoLoad = false;
  // Subscriptions are removed by owner, so each group has its own. With a shared owner, ending one
  // group could also end the others where they listen to the same event.
  Owner _loadTracking, _loginWait, _pauseWatch;
};

}  // namespace tessary::ads
