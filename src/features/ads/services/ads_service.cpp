/*
 * Connects screens to the ads system: it fills a model with a placement's availability, and turns
 * a show request into one final state. The system answers such a request with a cached state and
 * perhaps a task; an action gives Failed at once or follows the task to its end.
 */
#include "features/ads/services/ads_service.h"

#include "framework/quenby/utilities/conversions.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary::ads {
namespace {

Task<AdsResultState> FinalState(Task<AdsResult> result) {
  const AdsResult final = co_await quenby::PromiseUtils::ToAsyncTask(std::move(result));
  co_return final.State;
}

}  // namespace

quenby::ModelPtr AdsService::GetModel(const RewardedVideoModelParameters* parameters) {
  // Null parameters are allowed and ask about the empty placement.
  const std::string placement = parameters ? parameters->Placement : "";
  const RewardedVideoAvailability availability = System().GetRewardedVideoAvailability(placement);
  auto model = std::make_shared<RewardedVideoAvailabilityModel>();
  model->Placement = placement;
  model->AvailabilityStatus = availability.Status;
  model->SecondsUntilAvailable = availability.SecondsToAvailable;
  return model;
}

void ShowInterstitialAction::Describe(Fields& f) {
  quenby::ControllerAction<AdsResultState>::Describe(f);
  f("AdsService", _adsService)("Placement", Placement)("Condition", Condition);
}

Task<AdsResultState> ShowInterstitialAction::Execute(quenby::Context /*context*/) {
  // Execute is not a coroutine itself, so a missing service throws straight from the call and not
  // through the returned task.
  if (!_adsService) throw std::invalid_argument("ShowInterstitialAction needs the ads service");
  // A condition that is false gives Closed, not Failed, and the service is not asked at all.
  if (Condition && !Condition->GetValueAs<bool>())
    return Task<AdsResultState>::Resolved(AdsResultState::Closed);
  CachedResultValue<AdsResult> shown = _adsService->ShowInterstitial(Placement);
  if (shown.CachedResult.State == AdsResultState::Failed || !shown.Result)
    return Task<AdsResultState>::Resolved(AdsResultState::Failed);
  return FinalState(*std::move(shown.Result));
}

void ShowRewardedVideoAction::Describe(Fields& f) {
  quenby::ControllerAction<AdsResultState>::Describe(f);
  f("AdsService", _adsService)("Placement", Placement);
}

Task<AdsResultState> ShowRewardedVideoAction::Execute(quenby::Context /*context*/) {
  if (!_adsService) throw std::invalid_argument("ShowRewardedVideoAction needs the ads service");
  CachedResultValue<AdsResult> shown = _adsService->ShowRewardedVideo(Placement);
  // Without a task there is nothing to wait for, so that counts as Failed too, whatever the cached
  // state says.
  if (shown.CachedResult.State == AdsResultState::Failed || !shown.Result)
    return Task<AdsResultState>::Resolved(AdsResultState::Failed);
  return FinalState(*std::move(shown.Result));
}

void BannerAd::Describe(Fields& f) { f("AdService", _adService)("PlacementId", _placementId); }

void BannerAd::OnEnable() {
  if (_adService) _adService->ShowBanner(_placementId);
}

// Hides the placement set at this moment, so the service and the placement should not change while
// the banner is on: the one shown before would get no hide call.
void BannerAd::OnDisable() {
  if (_adService) _adService->HideBanner(_placementId);
}

}  // namespace tessary::ads
