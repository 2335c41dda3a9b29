// The letter-blocker's helpers: the badge service, which decides about its badge and counts it down
// to the end of the event or of a cooldown; the popup service, which opens its welcome and
// progression popups; and the welcome popup's schedule, which after every won level shows the
// progression instead.
#pragma once

#include "app/ui/scheduler/tessary_popup_scheduler.h"
#include "features/live_events/competitions/competition_badge_service.h"
#include "features/live_events/competitions/competition_popup_service.h"
#include "features/live_events/letter_blocker/letter_blocker_player_state.h"
#include "features/live_events/letter_blocker/letter_blocker_view_data.h"

namespace tessary {

class CoreMetaProgressionUserStateModel;
class IReadOnlyCoreProgressionUserStateModel;
class LetterBlockerProgressionController;
class LetterBlockerWelcomeController;

class LetterBlockerCompetitionBadgeService final : public CompetitionBadgeService {
 public:
  LetterBlockerCompetitionBadgeService(competitions::CompetitionPtr competition,
                                       std::shared_ptr<LetterBlockerViewData> viewData,
                                       const IReadOnlyCoreProgressionUserStateModel& progression);

  bool BadgeShouldBeDisplayed() override;
  void OnBadgeAdded(HomeScreenBadge& badge) override;
  void UpdateBadge() override;
  void OnBadgeClicked(HomeScreenBadge& /*badge*/) override { OnBadgeClickedEvent.Raise(); }
  void TimeOut();
  void Dispose() { _timeOut.Cancel(); }

  Event<> OnBadgeClickedEvent;
  Event<> OnTimerFinished;

 private:
  const IReadOnlyCoreProgressionUserStateModel& _coreMetaProgression;
  std::shared_ptr<LetterBlockerViewData> _viewData;
  Subscription _timeOut;
};

class LetterBlockerCompetitionPopupService final : public CompetitionPopupService {
 public:
  LetterBlockerCompetitionPopupService(competitions::CompetitionPtr competition,
                                       competitions::ICompetitionsApi& competitionsApi,
                                       Handle<LetterBlockerWelcomeController> welcomeController,
                                       Handle<LetterBlockerProgressionController> progression);

  // Joining marks the player introduced, not the welcome popup's close.
  Task<> ShowWelcomePopup(CompetitionPopupDataPtr popupData, DoneCallback onDone = {}) override;
  Task<> ShowMainPopup(CompetitionPopupDataPtr popupData, DoneCallback onDone = {}) override;

 private:
  Task<> ShowAndCallBack(Handle<CompetitionPopupController> controller,
                         CompetitionPopupDataPtr popupData, DoneCallback onDone);
};

class LetterBlockerCompetitionWelcomePopupScheduler final : public TessaryLegacyUIPopupScheduler {
 public:
  LetterBlockerCompetitionWelcomePopupScheduler(
      quenby::ScheduledPopupData popupData, ScheduledPopup data,
      PopupSchedulerUserStateModel& userState, const PopupSchedulerApplicationSetting& setting,
      Handle<LetterBlockerWelcomeController> welcomePopupController,
      Handle<LetterBlockerProgressionController> mainPopupController,
      LetterBlockerCompetitionPlayerState playerState,
      const IReadOnlyCoreProgressionUserStateModel& progression);

  void SetupViewData(std::shared_ptr<LetterBlockerViewData> viewData) {
    _viewData = std::move(viewData);
  }
  void UpdateViewData(std::int64_t currentLevel, std::int64_t seenLevel,
                      std::optional<DateTime> nextTry, bool fromWelcomePopup);
  void UpdatePlayerState(LetterBlockerCompetitionPlayerState playerState) {
    _playerState = std::move(playerState);
  }

  void ShowPopup() override;
  void OnCTA() override;
  Task<> OnDismissal() override;

 protected:
  // A joined player sees the progression after every won level, whatever the back-off says.
  bool ShouldForceShowPopup() override { return HasProgressToShow(); }
  bool ShouldShowPopupBeforeTimeHasExpired() override { return HasProgressToShow(); }
  bool ShouldShowPopup() override;

 private:
  bool IsRunning() const;
  bool HasProgressToShow() const;

  Handle<LetterBlockerWelcomeController> _welcomePopupController;
  Handle<LetterBlockerProgressionController> _mainPopupController;
  LetterBlockerCompetitionPlayerState _playerState;
  std::shared_ptr<LetterBlockerViewData> _viewData;
};

}  // namespace tessary
