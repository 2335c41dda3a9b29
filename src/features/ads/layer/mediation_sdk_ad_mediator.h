// The mediator over the advert network: it starts the network, gives each format a concrete form
// or a stub, and answers availability and show requests for the primary ad units.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "features/ads/layer/ad_formats.h"
#include "features/ads/layer/bid_floors.h"
#include "platform/services/adverts/ad_mediation_sdk.h"

namespace tessary {
class IAttributionService;
}

namespace tessary::ads {

// Keeps the network and the consent by reference, so both must outlive it. The formats hold a
// reference back to this object and reach the spec, the bid floors and the network through it
// whenever a callback or a retry arrives.
class MediationSdkAdMediator final : public AdMediator {
 public:
  MediationSdkAdMediator(IAdMediationSdk& sdk, std::shared_ptr<const AdMediatorSpec> mediatorSpec,
                         const ITrackingConsent& consent, const IUserId& userId,
                         std::function<void()> onNetworkInitialized,
                         std::function<void(const AdViewInfo&)> onAdRevenuePaidEvent);
  ~MediationSdkAdMediator() override;

  bool IsRewardedAdAvailable() const override;
  void ShowRewardedVideo(const std::string& placementId, bool muted) override;
  bool IsInterstitialAdAvailable() const override;
  void ShowInterstitial(const std::string& placementId, bool muted) override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void OnApplicationPause(bool) override {}
  // No cap per placement is kept at this level: the answer is false for any name, so a caller that
  // needs caps has to count displays itself, as the banner rules do.
  bool IsRewardedVideoPlacementCapped(const std::string&) const override { return false; }
  bool IsInterstitialPlacementCapped(const std::string&) const override { return false; }
  void Unsubscribe() override;

  // An empty unit id in the spec means the format is not set up; LoadAdUnit in the formats skips
  // an empty id in the same way.
  bool IsInterstitialSpecSet() const { return !MediatorSpec->InterstitialAdUnitId.empty(); }
  bool IsRewardedSpecSet() const { return !MediatorSpec->RewardedAdUnitId.empty(); }
  bool IsBannerSpecSet() const { return !MediatorSpec->BannerAdUnitId.empty(); }

  bool HasAlternateInterstitial() const;
  bool HasAlternateRewarded() const;
  // Empty when the spec names no alternate unit. The reference points into the spec, so copy the
  // string if it has to outlive that.
  const std::string& AlternateInterstitialId() const {
    return MediatorSpec->AlternateInterstitialAdUnitId;
  }
  const std::string& AlternateRewardedId() const { return MediatorSpec->AlternateRewardedAdUnitId; }
  bool HasAlternate(AdFormat format) const;
  bool TryGetAlternateAdUnitId(AdFormat format, std::string& adUnitId) const;
  // Dereferenced without a check: the controller must exist before a format loads a unit or builds
  // a record, since both ask it for the floor and whether the unit is the alternate one.
  MediationAlternateBidFloorController& BidFloorController() { return *_bidFloorController; }
  void SetAlternateBidFloor(AdFormat format, std::optional<double> floorUsd);
  void ReloadAlternate(AdFormat format);
  void PreloadAlternateAdUnits();

  void Log(const std::string& message) const;
  // Passes the text to Log unchanged, so the message itself has to say that it is an error.
  void LogError(const std::string& message) const { Log(message); }
  IAdMediationSdk& Sdk() const { return _sdk; }

  // Where advert revenue also goes; null for nowhere.
  static inline IAttributionService* Attribution = nullptr;

 private:
  void SdkInitialized(bool success);
  void RevenuePaid(const SdkAdInfo& info);

  IAdMediationSdk& _sdk;
  const ITrackingConsent& _consent;
  std::function<void()> _onNetworkInitialized;
  std::function<void(const AdViewInfo&)> _onAdRevenuePaidEvent;
  std::unique_ptr<MediationAlternateBidFloorController> _bidFloorController;
};

namespace AttributionUtils {

void PassAdRevenueDataToAttribution(const SdkAdInfo& sdkAdInfo);

}  // namespace AttributionUtils

// A process-wide entry over one mediator, for tools that have no facade; the game uses the facade.
class AdMediatorApi {
 public:
  // May stay empty, as InvokeOnNetworkInitialized checks before calling. Being static, it outlasts
  // Release.
  static inline std::function<void()> OnNetworkInitialized;

  // Has to come before the forwarding calls below: apart from OnApplicationPause, they dereference
  // the mediator without a check.
  static void Init(IAdMediationSdk& sdk, std::shared_ptr<const AdMediatorSpec> mediatorSpec,
                   const IUserId& userId, ISettingsUpdated* settingsUpdated,
                   const ITrackingConsent& consent, std::function<void()> onNetworkInitialized,
                   const std::set<std::string>* shouldNotTrackList);
  // A second call does nothing, as the pointer is already null. Until another Init, the unchecked
  // calls below have no mediator to act on.
  static void Release() { _adMediator.reset(); }

  // The return type is written ads::Interstitial because inside this class the bare name means
  // this method; the next two getters are spelled out for the same reason.
  static ads::Interstitial& Interstitial() { return *_adMediator->Interstitial; }
  static ads::Rewarded& Rewarded() { return *_adMediator->Rewarded; }
  static ads::Banner& Banner() { return *_adMediator->Banner; }
  static void LoadInterstitial() { _adMediator->LoadInterstitial(); }
  static void LoadRewarded() { _adMediator->LoadRewarded(); }
  static void LoadBanner(const std::string& placementId) { _adMediator->LoadBanner(placementId); }
  static void ShowBanner() { _adMediator->ShowBanner(); }
  static void HideBanner() { _adMediator->HideBanner(); }
  static void DestroyBanner() { _adMediator->DestroyBanner(); }
  static bool IsRewardedAdAvailable() { return _adMediator->IsRewardedAdAvailable(); }
  static void ShowRewardedVideo(const std::string& placementId, bool muted) {
    _adMediator->ShowRewardedVideo(placementId, muted);
  }
  static bool IsRewardedVideoPlacementCapped(const std::string& placementId) {
    return _adMediator->IsRewardedVideoPlacementCapped(placementId);
  }
  static bool IsInterstitialPlacementCapped(const std::string& placementId) {
    return _adMediator->IsInterstitialPlacementCapped(placementId);
  }
  static bool IsInterstitialAdAvailable() { return _adMediator->IsInterstitialAdAvailable(); }
  static void ShowInterstitial(const std::string& placementId, bool muted) {
    _adMediator->ShowInterstitial(placementId, muted);
  }
  static void Unsubscribe() { _adMediator->Unsubscribe(); }
  static void EnableAutoLoad(bool enable) { _adMediator->EnableAutoLoad(enable); }
  static void OnApplicationPause(bool isPaused) {
    // A pause may arrive before Init or after Release, so a missing mediator is passed over.
    if (_adMediator) _adMediator->OnApplicationPause(isPaused);
  }
  static void InvokeOnNetworkInitialized() {
    if (OnNetworkInitialized) OnNetworkInitialized();
  }

 private:
  static inline std::unique_ptr<MediationSdkAdMediator> _adMediator;
};

}  // namespace tessary::ads
