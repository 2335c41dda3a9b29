// The UI framework's entry to adverts, asked for by placement: its own caps and pacing, and an
// optional veto of the game, stand in front of the advert layer. Each show gives one result, every
// watched advert is kept in the view history and reported as "show_ad".
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "features/ads/system/ad_config_manager.h"
#include "framework/quenby/economy/economy_system.h"
#include "platform/core/async/promise.h"
#include "platform/core/data/enum_names.h"

namespace tessary::vantor {
class ICommonMethods;
class IVantor;
}  // namespace tessary::vantor

namespace tessary::quenby {
class ITimeSystem;
class ITrackingSystem;
}  // namespace tessary::quenby

namespace tessary::ads {

class IAdsApi;

enum class AdsResultState { Failed = 0, Opened = 1, Closed = 2, Rewarded = 3 };
TESSARY_ENUM(AdsResultState, Failed, Opened, Closed, Rewarded)

struct AdsResult {
  AdsResultState State = AdsResultState::Failed;
};

// What a show gives at once, and the promise of how it ends; none when it failed at once.
template <class T>
struct CachedResultValue {
  T CachedResult;
  std::optional<Task<T>> Result;
};

struct RewardedVideoAvailability {
  enum class AvailabilityStatus {
    Available = 0,
    NoFill = 1,
    UnAvailable = 2,
    UnAvailableUntil = 3
  };

  AvailabilityStatus Status = AvailabilityStatus::Available;
  // -1 when no end of the wait is known.
  int SecondsToAvailable = 0;
};

// A feature's veto.
class IEligibilityHandler {
 public:
  virtual ~IEligibilityHandler() = default;
  virtual bool CanShowInterstitial(const std::string& placement) = 0;
  virtual bool CanShowRewardedVideo(const std::string& placement) = 0;
  virtual bool CanShowBanner(const std::string& placement) = 0;
};

class IAdsSystem {
 public:
  virtual ~IAdsSystem() = default;

  // Null removes it.
  virtual void SetEligibilityHandler(IEligibilityHandler* handler) = 0;
  virtual bool ShouldShowInterstitial(const std::string& placement) = 0;
  virtual bool CanPlayRewardedVideo(const std::string& placement) = 0;
  virtual bool CanShowBanner(const std::string& placement) = 0;
  virtual CachedResultValue<AdsResult> ShowInterstitial(const std::string& placement) = 0;
  virtual CachedResultValue<AdsResult> ShowRewardedVideo(const std::string& placement) = 0;
  virtual RewardedVideoAvailability GetRewardedVideoAvailability(const std::string& placement) = 0;
  virtual void ShowBanner(const std::string& placement) = 0;
  virtual void HideBanner(const std::string& placement) = 0;
};

class AdsSystem final : public IAdsSystem, public quenby::IRewardedVideos, public Owner {
 public:
  static constexpr const char* kRulesKey = "QuenbyAdConfig";

  AdsSystem(quenby::ITimeSystem& timeSystem, IAdsApi& adsApi, vantor::IVantor& vantor,
            vantor::ICommonMethods& commonMethods, quenby::ITrackingSystem& trackingSystem);

  void SetEligibilityHandler(IEligibilityHandler* handler) override {
    _customEligibilityHandler = handler;
  }
  bool ShouldShowInterstitial(const std::string& placement) override;
  bool CanPlayRewardedVideo(const std::string& placement) override;
  bool CanShowBanner(const std::string& placement) override { return RulesAllowBanner(placement); }
  CachedResultValue<AdsResult> ShowInterstitial(const std::string& placement) override;
  CachedResultValue<AdsResult> ShowRewardedVideo(const std::string& placement) override;
  RewardedVideoAvailability GetRewardedVideoAvailability(const std::string& placement) override;
  void ShowBanner(const std::string& placement) override;
  void HideBanner(const std::string& placement) override;

  // For the economy's rewarded-video products.
  Task<bool> WatchRewardedVideo(std::string placementId) override;

  AdRulesConfig GetAdRulesConfig() const;

 private:
  bool RulesAllowInterstitial(const std::string& placement);
  bool RulesAllowRewardedVideo(const std::string& placement);
  bool RulesAllowBanner(const std::string& placement);
  bool InterstitialsAreEnabled() const;
  bool RewardedVideosAreEnabled() const;
  void RegisterCallbacks();
  void OnInsterstitialShowFailedHandler();
  void OnInsterstitialClosedHandler();
  void OnRewardedClosedHandler();
  void OnRewardedSuccededHandler() { _canClaimReward = true; }
  void OnRewardedShowFailedHandler();

  IAdsApi& _adsApi;
  IEligibilityHandler* _customEligibilityHandler = nullptr;
  VantorPersistence _persistence;
  AdConfigManager _adConfigManager;
  vantor::ICommonMethods& _commonMethods;
  std::optional<Promise<AdsResult>> _currentInterstitialResultPromise;
  std::optional<Promise<AdsResult>> _currentRewardedResultPromise;
  bool _canClaimReward = false;
  std::string _rewardedPlacement, _interstitialPlacement;
  quenby::ITrackingSystem& _trackingSystem;
  bool _callbacksRegistered = false;
};

}  // namespace tessary::ads
