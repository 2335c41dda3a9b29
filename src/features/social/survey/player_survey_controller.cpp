/*
 * Puts the survey into the UI flow when the config has it enabled, gives the view its config as it
 * is about to show, and closes it when the view raises its close event.
 */
#include "features/social/survey/player_survey_controller.h"

#include "foundation/logging/cdebug.h"

namespace tessary::social {

void PlayerSurveyController::ViewWillShow() {
  _playerSurveyView = View<PlayerSurveyView>();
  // The pages are built before the base class goes on with showing, so the view is filled by then.
  _playerSurveyView->Initialize(_surveyConfig.Snapshot());
  _playerSurveyView->OnCloseSurvey.Subscribe(*this,
                                             [this](bool completed) { CloseSurvey(completed); });
  NavigationLayerController::ViewWillShow();
}

void PlayerSurveyController::ViewWillHide() {
  // Ends the subscription made in ViewWillShow; the handle is checked because the view may already
  // be gone.
  if (_playerSurveyView) _playerSurveyView->OnCloseSurvey.Unsubscribe(*this);
  NavigationLayerController::ViewWillHide();
}

bool PlayerSurveyController::CheckSurveyEligibility() {
  if (!_surveyConfig.HasSettings()) {
    CDebug::LogError("Survey config settings are null");
    return false;
  }
  if (!ShouldPushSurvey()) return false;
  // The flow is not awaited, so true means that the survey was handed over, not that it is already
  // on screen.
  AddToFlow().Forget();
  return true;
}

bool PlayerSurveyController::ShouldPushSurvey() {
  const bool enabled = _surveyConfig.Settings().Enabled;
  if (enabled) ScheduleNextSurveyShow();
  return enabled;
}

void PlayerSurveyController::ScheduleNextSurveyShow() {
  CDebug::LogError("ScheduleNextSurveyShow not implemented");
}

void PlayerSurveyController::CloseSurvey(bool surveyCompleted) {
  if (!surveyCompleted) ScheduleNextSurveyShow();
  CDebug::LogError(
      fmt::format("CloseSurvey. Survey is completed: {}", surveyCompleted ? "True" : "False"));
  CloseView();
}

}  // namespace tessary::social
