// The three advert formats as the game sees them, the abstract mediator that serves them, the
// specification of its ad units, and what the mediator needs of the rest of the game.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "features/ads/layer/ad_records.h"
#include "platform/core/events/event.h"
#include "platform/engine/assets/asset.h"

namespace tessary::vantor {
// Used here only by reference in a callback's signature, so the declaration is enough.
struct SettingsData;
}

namespace tessary::ads {

// An empty id means that the format has no ad unit.
struct AdMediatorSpec {
  // The type is written with its namespace because the member has the same name and would
  // otherwise hide it inside the struct.
  ads::MediationNetwork MediationNetwork = ads::MediationNetwork::MediationSdk;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  std::string AlternateInterstitialAdUnitId;
  std::string AlternateRewardedAdUnitId;
};

// Starts from an empty specification, so an id that is never set stays empty and its format counts
// as having no ad unit. The setters return the builder for chaining.
class AdMediatorSpecBuilder {
 public:
  AdMediatorSpecBuilder() : _adMediatorSpec(std::make_shared<AdMediatorSpec>()) {}

  AdMediatorSpecBuilder& SetMediationNetwork(MediationNetwork network);
  AdMediatorSpecBuilder& SetInterstitialAdUnitId(std::string id);
  AdMediatorSpecBuilder& SetRewardedAdUnitId(std::string id);
  AdMediatorSpecBuilder& SetBannerAdUnitId(std::string id);
  AdMediatorSpecBuilder& SetAlternateInterstitialAdUnitId(std::string id);
  AdMediatorSpecBuilder& SetAlternateRewardedAdUnitId(std::string id);
  // The same specification every time.
  std::shared_ptr<AdMediatorSpec> Build() const { return _adMediatorSpec; }

 private:
  std::shared_ptr<AdMediatorSpec> _adMediatorSpec;
};

class IAdsConfig {
 public:
  virtual ~IAdsConfig() = default;
  // Users of this interface can reach the Android units only; the iOS ones need AdsConfig itself.
  virtual std::shared_ptr<AdMediatorSpec> GetMediationSdkAndroid() const = 0;
};

// The ad units of each platform.
class AdsConfig : public Asset, public IAdsConfig {
 public:
  void Describe(Fields& f) override;

  virtual std::shared_ptr<AdMediatorSpec> GetMediationSdkIos() const;
  std::shared_ptr<AdMediatorSpec> GetMediationSdkAndroid() const override;

  std::string mediationSdkIosInterstitialAdUnitId, mediationSdkIosRewardedAdUnitId,
      mediationSdkIosBannerAdUnitId, mediationSdkIosAlternateInterstitialAdUnitId,
      mediationSdkIosAlternateRewardedAdUnitId;
  std::string mediationSdkAndroidInterstitialAdUnitId, mediationSdkAndroidRewardedAdUnitId,
      mediationSdkAndroidBannerAdUnitId, mediationSdkAndroidAlternateInterstitialAdUnitId,
      mediationSdkAndroidAlternateRewardedAdUnitId;
};

class IUserId {
 public:
  virtual ~IUserId() = default;
  virtual std::int64_t GetUserId() const = 0;
};

class ISettingsUpdated {
 public:
  virtual ~ISettingsUpdated() = default;
  // The overload is chosen by what the callable accepts: a lambda without parameters lands here,
  // one taking the settings lands on the other. A generic lambda that accepts both would be
  // ambiguous and not compile.
  virtual void AddListener(Owner& owner, std::function<void()> action) = 0;
  virtual void AddListener(Owner& owner,
                           std::function<void(const vantor::SettingsData&)> action) = 0;
};

class ITrackingConsent {
 public:
  virtual ~ITrackingConsent() = default;
  // A plain yes or no, so a player who has not been asked yet cannot be told from one who refused.
  virtual bool HasConsented() const = 0;
};

// The derived class does the loading, while the notifications are fixed here and not virtual, so
// each implementation informs the game and analytics in the same way.
class Interstitial {
 public:
  virtual ~Interstitial() = default;

  // Gives no result back; success or failure is told through OnAdLoaded or OnAdLoadFailed.
  virtual void Load() = 0;
  // The network is ready.
  virtual void ProviderLoaded() {}
  virtual void Unsubscribe() = 0;

  // Each raises its event, then sends its analytics event.
  void InvokeOnAdLoaded(const AdViewInfo& record);
  void InvokeOnAdLoadFailed(const AdViewInfo& record, std::optional<int> errorCode,
                            const std::string& errorMessage);
  void InvokeOnAdDisplayed(const std::string& sdkAdText, const AdViewInfo& record);
  void InvokeOnAdDisplayFailed(const std::string& sdkAdText, const AdViewInfo& record,
                               std::optional<int> errorCode, const std::string& errorMessage);
  void InvokeOnAdClicked(const std::string& placementId, const AdViewInfo& record);
  void InvokeOnAdHidden(const AdViewInfo& record);
  void InvokeOnInterstitialAdRevenuePaid(const AdViewInfo& record);

  // The events are public so that others can subscribe. Raising one directly would reach the
  // listeners but send nothing to analytics, so implementations should use the Invoke methods.
  Event<AdViewInfo> OnAdLoaded;
  Event<> OnAdLoadFailed, OnAdDisplayed, OnAdDisplayFailed, OnAdClicked, OnAdHidden,
      OnInterstitialAdRevenuePaid;
};

// A closed video is not yet an earned reward: OnAdHidden says nothing about it, and
// OnAdReceivedReward is the event to pay out on.
class Rewarded {
 public:
  virtual ~Rewarded() = default;

  virtual void Load() = 0;
  // Does nothing by default, so a format that has no use for the network's start, such as the
  // stub, need not override it.
  virtual void ProviderLoaded() {}
  virtual void Unsubscribe() = 0;

  void InvokeOnAdLoaded(const AdViewInfo& record);
  void InvokeOnAdLoadFailed(const AdViewInfo& record, std::optional<int> errorCode,
                            const std::string& errorMessage);
  // The exception among these notifications: it raises its event and sends nothing to analytics.
  void InvokeOnAdAvailabilityChanged(bool available) { OnAdAvailabilityChanged.Raise(available); }
  void InvokeOnAdClicked(const AdViewInfo& record);
  void InvokeOnAdHidden(const AdViewInfo& record);
  void InvokeOnAdReceivedReward();
  void InvokeOnAdDisplayed(const std::string& sdkAdText, const AdViewInfo& record);
  void InvokeOnAdStarted();
  void InvokeOnAdShowFailed(const AdViewInfo& record, std::optional<int> errorCode,
                            const std::string& errorMessage);
  void InvokeOnRewardedAdRevenuePaid(const AdViewInfo& record);

  Event<AdViewInfo> OnAdLoaded;
  // The value is the new state: true when a video can be shown, false when it no longer can.
  Event<bool> OnAdAvailabilityChanged;
  Event<> OnAdLoadFailed, OnAdClicked, OnAdHidden, OnAdReceivedReward, OnAdDisplayed, OnAdStarted,
      OnAdShowFailed, OnRewardedAdRevenuePaid;
};

class Banner {
 public:
  virtual ~Banner() = default;

  // The placement is given at load time, since the mediator's ShowBanner takes none.
  virtual void Load(const std::string& placementId) = 0;
  virtual void ProviderLoaded() {}
  virtual void Unsubscribe() = 0;

  void InvokeOnAdLoaded();
  void InvokeOnAdLoadFailed();
  void InvokeOnAdDisplayed();
  void InvokeOnAdClicked(const std::string& placementId);
  void InvokeOnAdHidden();
  void InvokeOnAdCollapsed();
  void InvokeOnAdExpanded();

  Event<> OnAdLoaded, OnAdLoadFailed, OnAdDisplayed, OnAdClicked, OnAdHidden, OnAdCollapsed,
      OnAdExpanded;
};

// Stand in for a format that has no ad unit; they never raise an event.
class InterstitialStub final : public Interstitial {
 public:
  void Load() override;
  void Unsubscribe() override;
};

class RewardedStub final : public Rewarded {
 public:
  void Load() override;
  void Unsubscribe() override;
};

class BannerStub final : public Banner {
 public:
  void Load(const std::string& placementId) override;
  void Unsubscribe() override;
};

// The base constructor leaves the three formats null, and the load methods call them without a
// check. A derived class must therefore fill all three before any load, with a stub where there is
// no ad unit.
class AdMediator : public Owner {
 public:
  explicit AdMediator(std::shared_ptr<const AdMediatorSpec> mediatorSpec)
      : MediatorSpec(std::move(mediatorSpec)) {}

  virtual bool IsRewardedAdAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placementId, bool muted) = 0;
  virtual bool IsInterstitialAdAvailable() const = 0;
  virtual void ShowInterstitial(const std::string& placementId, bool muted) = 0;
  // Takes no placement and returns no result; what became of the banner is told by the events of
  // the Banner format.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;
  virtual bool IsRewardedVideoPlacementCapped(const std::string& placementId) const = 0;
  virtual bool IsInterstitialPlacementCapped(const std::string& placementId) const = 0;
  virtual void Unsubscribe() = 0;

  void LoadInterstitial() { Interstitial->Load(); }
  void LoadRewarded() { Rewarded->Load(); }
  void LoadBanner(const std::string& placementId) { Banner->Load(placementId); }
  // Merely stores the wish. Reloading after an advert has closed is up to the derived class, which
  // reads it through AutoLoad.
  void EnableAutoLoad(bool enable) { _autoLoad = enable; }
  bool AutoLoad() const { return _autoLoad; }

  // Neither the pointer nor, through it, the specification can be changed by the mediator. Whoever
  // kept the builder's non-const pointer still could, and the mediator would see the change.
  const std::shared_ptr<const AdMediatorSpec> MediatorSpec;
  // The mediator owns its formats, so raw pointers to them are valid only while it lives. The
  // namespace is needed because each member is named like its type.
  std::unique_ptr<ads::Interstitial> Interstitial;
  std::unique_ptr<ads::Rewarded> Rewarded;
  std::unique_ptr<ads::Banner> Banner;

 private:
  // On from the start, so a mediator reports automatic loading as wanted even if EnableAutoLoad is
  // never called.
  bool _autoLoad = true;
};

}  // namespace tessary::ads
