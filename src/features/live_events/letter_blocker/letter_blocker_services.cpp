/*
 * Decides when the letter-blocker's badge and popups appear and passes their results on. The badge
 * takes its countdown from the view data's GetEndTime and, when the timer runs out, moves on to
 * the next end before it tells its listeners. The popup service opens a popup, waits for it and
 * then calls back. The schedule picks its popup from the player state it was last given, and it
 * needs SetupViewData before UpdateViewData.
 */
#include "features/live_events/letter_blocker/letter_blocker_services.h"

#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "features/live_events/competitions/competition_timer_badge.h"
#include "features/live_events/letter_blocker/letter_blocker_popups.h"

namespace tessary {

using competitions::CompetitionStage;
using competitions::RegistrationStatus;

LetterBlockerCompetitionBadgeService::LetterBlockerCompetitionBadgeService(
    competitions::CompetitionPtr competition, std::shared_ptr<LetterBlockerViewData> viewData,
    const IReadOnlyCoreProgressionUserStateModel& progression)
    : CompetitionBadgeService(std::move(competition)),
      _coreMetaProgression(progression),
      _viewData(std::move(viewData)) {}

// The cooldown does not hide it: the badge then counts down to the next try.
bool LetterBlockerCompetitionBadgeService::BadgeShouldBeDisplayed() {
  // Settings of another type, or none, mean no badge: there is no level requirement to compare
  // with.
  const auto* settings =
      dynamic_cast<const LetterBlockerGameEventData*>(_viewData->ApplicationSetting.get());
  // Reaching the requirement is enough: if it is 20, a player with 19 won levels gets no badge and
  // one with 20 passes.
  if (!settings || _coreMetaProgression.WonLevels() < settings->LevelRequirement) return false;
  if (!_competition || _competition->Stage() != CompetitionStage::Running) return false;
  // A player who could still join loses the badge while CurrentGameId holds a game; a registered
  // one keeps it.
  const RegistrationStatus status = _competition->RegistrationStatus();
  return status == RegistrationStatus::Registered ||
         (status == RegistrationStatus::Open && _coreMetaProgression.CurrentGameId().empty());
}

void LetterBlockerCompetitionBadgeService::OnBadgeAdded(HomeScreenBadge& badge) {
  CompetitionBadgeService::OnBadgeAdded(badge);
  if (auto* timerBadge = dynamic_cast<CompetitionTimerBadge*>(&badge)) {
    timerBadge->SetEndTime(_viewData->GetEndTime());
    // If a badge is added again, the earlier subscription has to go first, or a time-out could
    // reach TimeOut twice.
    _timeOut.Cancel();
    _timeOut =
        timerBadge->OnTimeOut.Subscribe(*this, &LetterBlockerCompetitionBadgeService::TimeOut);
  }
}

// The end is worked out afresh, so after a cooldown it is the stage's end. If server time is
// already past it, the badge keeps its old time. Otherwise the timer gets one second more: an end
// of 18:00:00 is set as 18:00:01.
void LetterBlockerCompetitionBadgeService::UpdateBadge() {
  auto* timerBadge = dynamic_cast<CompetitionTimerBadge*>(_badge.Get());
  if (!timerBadge) return;
  const DateTime end = _viewData->GetEndTime();
  if (TimeUtility::GetCurrentServerTime() > end) return;
  timerBadge->SetEndTime(end + TimeSpan::FromSeconds(1));
}

// Updating first means that listeners find a badge already counting to its next end, if there is
// one.
void LetterBlockerCompetitionBadgeService::TimeOut() {
  UpdateBadge();
  OnTimerFinished.Raise();
}

LetterBlockerCompetitionPopupService::LetterBlockerCompetitionPopupService(
    competitions::CompetitionPtr competition, competitions::ICompetitionsApi& competitionsApi,
    Handle<LetterBlockerWelcomeController> welcomeController,
    Handle<LetterBlockerProgressionController> progression)
    : CompetitionPopupService(std::move(competition), competitionsApi,
                              welcomeController.As<CompetitionPopupController>(),
                              progression.As<CompetitionPopupController>(), {}) {}

// The parameters are taken by value because the coroutine outlives the call: handle, data and
// callback must last until the popup's task is done. If Show throws, onDone is not called.
Task<> LetterBlockerCompetitionPopupService::ShowAndCallBack(
    Handle<CompetitionPopupController> controller, CompetitionPopupDataPtr popupData,
    DoneCallback onDone) {
  co_await Show(std::move(controller), std::move(popupData));
  if (onDone) onDone();
}

Task<> LetterBlockerCompetitionPopupService::ShowWelcomePopup(CompetitionPopupDataPtr popupData,
                                                              DoneCallback onDone) {
  return ShowAndCallBack(_welcomeController, std::move(popupData), std::move(onDone));
}

Task<> LetterBlockerCompetitionPopupService::ShowMainPopup(CompetitionPopupDataPtr popupData,
                                                           DoneCallback onDone) {
  return ShowAndCallBack(_mainController, std::move(popupData), std::move(onDone));
}

LetterBlockerCompetitionWelcomePopupScheduler::LetterBlockerCompetitionWelcomePopupScheduler(
    quenby::ScheduledPopupData popupData, ScheduledPopup data,
    PopupSchedulerUserStateModel& userState, const PopupSchedulerApplicationSetting& setting,
    Handle<LetterBlockerWelcomeController> welcomePopupController,
    Handle<LetterBlockerProgressionController> mainPopupController,
    LetterBlockerCompetitionPlayerState playerState,
    const IReadOnlyCoreProgressionUserStateModel& progression)
    : TessaryLegacyUIPopupScheduler(std::move(popupData), std::move(data), userState, progression,
                                    setting),
      _welcomePopupController(std::move(welcomePopupController)),
      _mainPopupController(std::move(mainPopupController)),
      _playerState(std::move(playerState)) {}

// Changes the view data in place, so whoever shares the object sees the new values. The player
// state is separate and needs its own UpdatePlayerState.
void LetterBlockerCompetitionWelcomePopupScheduler::UpdateViewData(std::int64_t currentLevel,
                                                                   std::int64_t seenLevel,
                                                                   std::optional<DateTime> nextTry,
                                                                   bool fromWelcomePopup) {
  if (!_viewData) throw std::logic_error("The letter blocker's schedule has no view data yet");
  _viewData->Update(currentLevel, seenLevel, nextTry, fromWelcomePopup);
}

bool LetterBlockerCompetitionWelcomePopupScheduler::IsRunning() const {
  return _viewData && _viewData->Competition &&
         _viewData->Competition->Stage() == CompetitionStage::Running;
}

// Progress is a streak longer than what has been watched: seen 2 with a streak of 3 counts, seen 3
// with 3 does not.
bool LetterBlockerCompetitionWelcomePopupScheduler::HasProgressToShow() const {
  return IsRunning() && _playerState.Introduced &&
         _playerState.SeenLevel < _playerState.CurrentStreak;
}

// Speaks for the welcome popup alone; the progression gets in through the two overrides that ask
// HasProgressToShow.
bool LetterBlockerCompetitionWelcomePopupScheduler::ShouldShowPopup() {
  return !_playerState.Introduced && IsRunning();
}

// The popup is started and not waited for. Without view data nothing opens.
void LetterBlockerCompetitionWelcomePopupScheduler::ShowPopup() {
  const Handle<CompetitionPopupController> controller =
      _playerState.Introduced ? _mainPopupController.As<CompetitionPopupController>()
                              : _welcomePopupController.As<CompetitionPopupController>();
  if (!controller || !_viewData) return;
  controller->Setup(_viewData).AddToFlow().Forget();
}

void LetterBlockerCompetitionWelcomePopupScheduler::OnCTA() {
  _userState.IncreaseDisplayTime(_data.Id, TimeSpan::FromHours(8));
}

Task<> LetterBlockerCompetitionWelcomePopupScheduler::OnDismissal() {
  BackOff();
  return {};
}

}  // namespace tessary
