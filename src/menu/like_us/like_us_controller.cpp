/*
 * Decides at construction whether to invite the player to the community page, and later offers the
 * reward. If the feature is on, the page not yet liked and enough levels won, the badge shows and
 * the popup scheduler is registered. A tap sets the liked flag elsewhere; the next focus change
 * finds it here, queues the reward popup and hides the badge.
 */
#include "menu/like_us/like_us_controller.h"

#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "foundation/motor/motor_events_provider.h"

namespace tessary::menu {

// Once this is stored, ShouldShowPopup answers false for good unless the flag is set again.
void LikeUsOnFacebookPopupScheduler::OnCTA() { _userState.SetShouldDisplay(GetPopupId(), false); }

Task<> LikeUsOnFacebookPopupScheduler::OnDismissal() {
  BackOff();
  return {};
}

bool LikeUsOnFacebookPopupScheduler::ShouldShowPopup() {
  const auto record = _userState.GetPopup(GetPopupId());
  // Without a stored record the popup stays away.
  return record && record->ShouldDisplay && !_metaProgression.HaveLikedOnFaceBook();
}

LikeUsOnSocialController::LikeUsOnSocialController(
    LikeUsOnSocialView& view, const MetaProgressionUserStateModel& metaProgression,
    LikeUsOnSocialPopupController& popup, LikeUsOnSocialRewardPopupController& rewardPopup,
    const LikeUsOnFacebookSetting& setting,
    const IReadOnlyCoreProgressionUserStateModel& progression,
    Lazy<LikeUsOnFacebookPopupScheduler> scheduler, MetaPopupSchedulerSystem& schedulerSystem,
    IMotorEventsProvider& motorEvents)
    : _view(view), _metaProgression(metaProgression), _rewardPopup(rewardPopup) {
  const LikeUsSettingData& settings = setting.Settings();
  const bool asks = settings.EnableFeature && !metaProgression.HaveLikedOnFaceBook() &&
                    progression.WonLevels() >= settings.LevelsPlayedBeforeShowing;
  view.Object().SetActive(asks);
  if (asks) {
    view.OnButtonPressed().Subscribe(*this, [&popup] { popup.AddToFlow().Forget(); });
    // Not through the badge, which hears nothing while another tab is showing.
    _focusChanges = motorEvents.OnApplicationFocusChanged.Subscribe(
        *this, [this] { UpdateLikeUsOnFacebookState(); });
    schedulerSystem.Register(*scheduler);
  }
  // For a player who left the game on the way to the page.
  if (settings.EnableFeature) UpdateLikeUsOnFacebookState();
}

void LikeUsOnSocialController::UpdateLikeUsOnFacebookState() {
  if (!_metaProgression.HaveLikedOnFaceBook()) return;
  // One visit is handled once; later focus changes must not queue the reward again.
  _focusChanges.Cancel();
  // The flag is set only on payment, so a reward missed in this session is offered at the next
  // construction.
  if (!_metaProgression.HaveReceivedFacebookReward()) _rewardPopup.AddToFlow().Forget();
  _view->Object().SetActive(false);
}

}  // namespace tessary::menu
