/*
 * Both wheels hand their data to the popup's controller and wait until its flow ends.
 */
#include "features/spinner/spinners.h"

#include "app/shell/settings/spinner_settings.h"
#include "features/ads/layer/ads_api.h"
#include "features/ads/rules/rewarded_videos.h"
#include "features/spinner/popup/spinner_popup.h"

namespace tessary::spinner {

DateTime CoreSpinner::GetRewardedVideoCooldown(const RewardedVideoSetting& video) const {
  return ads::RewardedVideosExtensions::RewardedVideoAvailableFromDateTime(_ads, video);
}

Task<> CoreSpinner::ShowSpinnerPopup(SpinnerPopupData data) {
  co_await _popup.Setup(std::move(data)).AddToFlow();
}

bool EndTurnSpinner::ShouldShowSpinnerPopup(int round) {
  // Tested first, because the last condition dereferences it; without a configured video this
  // wheel is not offered.
  const auto& video = _setting.GetRewardedVideoSpinnerSetting();
  return video && _setting.CanShowSpinner(round) && _ads.Initialized() &&
         ads::RewardedVideosExtensions::RewardedVideoAvailable(_ads, *video);
}

Task<> EndTurnSpinner::ShowSpinnerFlow() {
  // The result is the popup's own: true once a spin was started, even if its payment was refused.
  const bool spun = co_await _popup.Setup(_setting.GetSpinnerPopupSetting()).AddToFlow<bool>();
  _setting.SpinnerClosed(spun);
}

}  // namespace tessary::spinner
