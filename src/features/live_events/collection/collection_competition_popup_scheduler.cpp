/*
 * Offers the event's welcome popup and handles the player's answer to it. SetupViewData must run
 * first, since without its data ShouldShowPopup refuses and ShowPopup does nothing. Both answers
 * go through JoinIfOpen, so dismissing the popup joins the event too; only the call to action
 * marks the player as introduced, while dismissal backs off.
 */
#include "features/live_events/collection/collection_competition_popup_scheduler.h"

#include "features/live_events/collection/collection_competition.h"
#include "features/live_events/collection/mini_event_welcome_popup_controller.h"

namespace tessary {

CollectionCompetitionPopupScheduler::CollectionCompetitionPopupScheduler(
    quenby::ScheduledPopupData popupData, ScheduledPopup data,
    PopupSchedulerUserStateModel& userState,
    const PopupSchedulerApplicationSetting& applicationSetting,
    Handle<MiniEventWelcomePopupController> popupController, CollectionEventPlayerState playerState,
    CollectionCompetition& competition, const IReadOnlyCoreProgressionUserStateModel& progression)
    : TessaryLegacyUIPopupScheduler(std::move(popupData), std::move(data), userState, progression,
                                    applicationSetting),
      _popupController(std::move(popupController)),
      _playerState(std::move(playerState)),
      _competition(competition) {}

void CollectionCompetitionPopupScheduler::SetupViewData(competitions::CompetitionPtr competition,
                                                        CollectionGameEventData settings,
                                                        Sprite collectionSprite) {
  // The participant is read before the competition pointer is moved into the data; after the move
  // it could no longer be reached through this parameter.
  auto player = competition->Player();
  auto data = std::make_shared<CollectionGameEventPopupData>(
      std::move(competition), std::make_shared<CollectionGameEventData>(std::move(settings)),
      std::move(player));
  data->CollectionSprite = std::move(collectionSprite);
  _viewData = std::move(data);
}

bool CollectionCompetitionPopupScheduler::ShouldShowPopup() {
  return !_playerState.Introduced && _viewData && _viewData->Competition &&
         _viewData->Competition->Stage() == competitions::CompetitionStage::Running;
}

// Each answer of the server replaces the competition's participant, so the one taken at set-up
// is stale by the time the popup shows: the welcome reads the score the player has now.
void CollectionCompetitionPopupScheduler::ShowPopup() {
  if (!_popupController || !_viewData) return;
  // Works on a copy, so the refreshed participant goes to this showing alone and the data kept
  // from set-up is not changed.
  auto data = std::make_shared<CollectionGameEventPopupData>(*_viewData);
  if (data->Competition) data->Player = data->Competition->Player();
  _popupController->Setup(std::move(data)).AddToFlow().Forget();
}

// Answers whether the event can be treated as joined: false before registration opens or after it
// ends, true at once for a registered player, and for an open event only after the registration
// call has completed.
Task<bool> CollectionCompetitionPopupScheduler::JoinIfOpen() {
  using competitions::RegistrationStatus;
  const auto competition = _competition.GetCompetition();
  if (!competition) co_return false;
  switch (competition->RegistrationStatus()) {
    case RegistrationStatus::NotStarted:
    case RegistrationStatus::Ended:
      co_return false;
    case RegistrationStatus::Open:
      co_await _competition.Register();
      co_return true;
    case RegistrationStatus::Registered:
      co_return true;
  }
  co_return false;
}

void CollectionCompetitionPopupScheduler::OnCTA() { AnswerCallToAction().Forget(); }

Task<> CollectionCompetitionPopupScheduler::AnswerCallToAction() {
  if (!co_await JoinIfOpen()) co_return;
  // This scheduler holds its own copy of the player state, taken at construction. Setting the flag
  // here stops ShouldShowPopup at once, while MarkIntroduced writes it to the stored state.
  _playerState.Introduced = true;
  _competition.MarkIntroduced();
}

Task<> CollectionCompetitionPopupScheduler::OnDismissal() {
  if (!co_await JoinIfOpen()) co_return;
  // The introduced flag stays unset, so this answer alone does not stop ShouldShowPopup from
  // agreeing to a later showing.
  BackOff();
}

}  // namespace tessary
