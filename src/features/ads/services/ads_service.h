// Adverts for screens: whether a rewarded video can be watched now, the actions that show an
// interstitial or a rewarded video and follow the branch of the result, and a banner that shows
// while it is on.
#pragma once

#include <memory>
#include <string>

#include "features/ads/system/ads_system.h"
#include "framework/quenby/actions/action.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/ports/value_component.h"
#include "framework/quenby/services/service_base.h"
#include "platform/engine/scene/component.h"

namespace tessary::ads {

class RewardedVideoModelParameters final : public quenby::IModelParameters {
 public:
  void Describe(Fields& f) override { f("Placement", Placement); }
  std::string Placement;
};

// As it was when asked for: a screen that needs a fresh state asks again.
class RewardedVideoAvailabilityModel final : public quenby::Model {
 public:
  quenby::Observable<std::string> Placement{*this, "Placement"};
  quenby::Observable<RewardedVideoAvailability::AvailabilityStatus> AvailabilityStatus{
      *this, "AvailabilityStatus"};
  // -1 when no end of the wait is known, 0 when there is no wait.
  quenby::Observable<int> SecondsUntilAvailable{*this, "SecondsUntilAvailable"};
};

class AdsService final
    : public quenby::SystemService<IAdsSystem, quenby::DataService<RewardedVideoModelParameters>> {
 public:
  quenby::ModelPtr GetModel(const RewardedVideoModelParameters* parameters) override;

  CachedResultValue<AdsResult> ShowInterstitial(const std::string& placement) {
    return System().ShowInterstitial(placement);
  }
  CachedResultValue<AdsResult> ShowRewardedVideo(const std::string& placement) {
    return System().ShowRewardedVideo(placement);
  }
  void ShowBanner(const std::string& placement) { System().ShowBanner(placement); }
  void HideBanner(const std::string& placement) { System().HideBanner(placement); }
};

// Shows an interstitial unless its condition is false; Failed when none could be shown.
class ShowInterstitialAction final : public quenby::ControllerAction<AdsResultState> {
 public:
  explicit ShowInterstitialAction(std::shared_ptr<ads::AdsService> adsService = nullptr)
      : _adsService(std::move(adsService)) {}

  void Describe(Fields& f) override;
  Task<AdsResultState> Execute(quenby::Context context) override;

  std::string Placement;
  // Optional; its value is read as a bool.
  Handle<quenby::ValueComponent> Condition;

 private:
  std::shared_ptr<ads::AdsService> _adsService;
};

// Rewarded when the player earned the reward, Closed when the video ended before.
class ShowRewardedVideoAction final : public quenby::ControllerAction<AdsResultState> {
 public:
  explicit ShowRewardedVideoAction(std::shared_ptr<ads::AdsService> adsService = nullptr)
      : _adsService(std::move(adsService)) {}

  void Describe(Fields& f) override;
  Task<AdsResultState> Execute(quenby::Context context) override;

  std::string Placement;

 private:
  std::shared_ptr<ads::AdsService> _adsService;
};

// Shows a banner of its placement while it is enabled.
class BannerAd final : public Component {
 public:
  void Describe(Fields& f) override;
  void SetService(std::shared_ptr<AdsService> adService) { _adService = std::move(adService); }
  void SetPlacementId(std::string placementId) { _placementId = std::move(placementId); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<AdsService> _adService;
  std::string _placementId;
};

}  // namespace tessary::ads
