// When the collection event's welcome popup comes up by itself: while the event runs and the
// player has not been introduced, subject to the scheduler's timing and back-off.
#pragma once

#include "app/ui/scheduler/tessary_popup_scheduler.h"
#include "features/live_events/collection/collection_event_player_state.h"
#include "features/live_events/competitions/competition_game_event_popup_data.h"

namespace tessary {

class CollectionCompetition;
class MiniEventWelcomePopupController;

class CollectionCompetitionPopupScheduler final : public TessaryLegacyUIPopupScheduler {
 public:
  CollectionCompetitionPopupScheduler(quenby::ScheduledPopupData popupData, ScheduledPopup data,
                                      PopupSchedulerUserStateModel& userState,
                                      const PopupSchedulerApplicationSetting& applicationSetting,
                                      Handle<MiniEventWelcomePopupController> popupController,
                                      CollectionEventPlayerState playerState,
                                      CollectionCompetition& competition,
                                      const IReadOnlyCoreProgressionUserStateModel& progression);

  void SetupViewData(competitions::CompetitionPtr competition, CollectionGameEventData settings,
                     Sprite collectionSprite);

  void ShowPopup() override;
  void OnCTA() override;
  Task<> OnDismissal() override;

 protected:
  bool ShouldForceShowPopup() override { return false; }
  bool ShouldShowPopupBeforeTimeHasExpired() override { return false; }
  bool ShouldShowPopup() override;

 private:
  Task<> AnswerCallToAction();
  // Joins first while registration is open; false when there was nothing to answer.
  Task<bool> JoinIfOpen();

  Handle<MiniEventWelcomePopupController> _popupController;
  CollectionEventPlayerState _playerState;
  CollectionCompetition& _competition;
  std::shared_ptr<const CollectionGameEventPopupData> _viewData;
};

}  // namespace tessary
