/*
 * Offers the welcome popup of a running competition to a player who has not been introduced. The
 * competition first hands over the view data through SetupViewData; after that the scheduler asks
 * ShouldShowPopup and calls ShowPopup. The player's answer moves the next display time, by fixed
 * hours after a call to action or by a back-off after a dismissal.
 */
#include "features/live_events/leaderboard/leaderboard_competition_popup_scheduler.h"

#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "features/live_events/leaderboard/leaderboard_collection_welcome_popup_controller.h"

namespace tessary {

LeaderboardCompetitionPopupScheduler::LeaderboardCompetitionPopupScheduler(
    quenby::ScheduledPopupData popupData, ScheduledPopup data,
    PopupSchedulerUserStateModel& userState,
    const PopupSchedulerApplicationSetting& applicationSetting,
    Handle<LeaderboardCollectionWelcomePopupController> popupController,
    LeaderboardCompetitionPlayerState playerState,
    const IReadOnlyCoreProgressionUserStateModel& progression)
    : TessaryLegacyUIPopupScheduler(std::move(popupData), std::move(data), userState, progression,
                                    applicationSetting),
      _popupController(std::move(popupController)),
      _playerState(std::move(playerState)) {}

void LeaderboardCompetitionPopupScheduler::SetupViewData(
    competitions::CompetitionPtr competition, LeaderboardCollectionGameEventData settings) {
  // The player is read before the competition is moved from. Read inside the call below, it could
  // come after the move, as the order of arguments is not fixed.
  auto player = competition->Player();
  _viewData = std::make_shared<CompetitionGameEventPopupData>(
      std::move(competition),
      std::make_shared<LeaderboardCollectionGameEventData>(std::move(settings)), std::move(player));
}

bool LeaderboardCompetitionPopupScheduler::ShouldShowPopup() {
  // Missing view data means no popup, so a scheduler that was not set up stays quiet.
  return !_playerState.Introduced && _viewData && _viewData->Competition &&
         _viewData->Competition->Stage() == competitions::CompetitionStage::Running;
}

void LeaderboardCompetitionPopupScheduler::ShowPopup() {
  // Forget lets the popup run by itself, and this call returns without waiting for it to close.
  if (_popupController) _popupController->Setup(_viewData).AddToFlow().Forget();
}

void LeaderboardCompetitionPopupScheduler::OnCTA() {
  _userState.IncreaseDisplayTime(_data.Id, TimeSpan::FromHours(kHoursAfterCallToAction));
}

Task<> LeaderboardCompetitionPopupScheduler::OnDismissal() {
  // The back-off is done at once; the coroutine form is there for the interface and waits for
  // nothing.
  BackOff();
  co_return;
}

}  // namespace tessary
