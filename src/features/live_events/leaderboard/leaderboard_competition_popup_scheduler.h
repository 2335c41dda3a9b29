// When the collection leaderboard's welcome popup comes up by itself: while the event runs and the
// player has not been introduced.
#pragma once

#include "app/ui/scheduler/tessary_popup_scheduler.h"
#include "features/live_events/leaderboard/leaderboard_collection_game_event_data.h"

namespace tessary {

class LeaderboardCollectionWelcomePopupController;

class LeaderboardCompetitionPopupScheduler final : public TessaryLegacyUIPopupScheduler {
 public:
  // Passed to IncreaseDisplayTime in hours when the player follows the popup's call to action.
  static constexpr int kHoursAfterCallToAction = 8;

  LeaderboardCompetitionPopupScheduler(
      quenby::ScheduledPopupData popupData, ScheduledPopup data,
      PopupSchedulerUserStateModel& userState,
      const PopupSchedulerApplicationSetting& applicationSetting,
      Handle<LeaderboardCollectionWelcomePopupController> popupController,
      LeaderboardCompetitionPlayerState playerState,
      const IReadOnlyCoreProgressionUserStateModel& progression);

  // Must be called before the scheduler can offer anything, since ShouldShowPopup needs the
  // competition in this data.
  void SetupViewData(competitions::CompetitionPtr competition,
                     LeaderboardCollectionGameEventData settings);

  void ShowPopup() override;
  void OnCTA() override;
  Task<> OnDismissal() override;

 protected:
  // With both overrides false, this class gives no reason to force the popup or to show it before
  // its waiting time is over.
  bool ShouldForceShowPopup() override { return false; }
  bool ShouldShowPopupBeforeTimeHasExpired() override { return false; }
  bool ShouldShowPopup() override;

 private:
  Handle<LeaderboardCollectionWelcomePopupController> _popupController;
  // The state given to the constructor, held by value; its Introduced flag takes part in
  // ShouldShowPopup.
  LeaderboardCompetitionPlayerState _playerState;
  // Shared with the popup, which receives it in ShowPopup.
  std::shared_ptr<const CompetitionGameEventPopupData> _viewData;
};

}  // namespace tessary
