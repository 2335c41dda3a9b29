// Opens the player survey and closes it when the view says so.
#pragma once

#include "app/ui/navigation/navigation_layer_controller.h"
#include "features/social/survey/player_survey_view.h"
#include "features/social/survey/survey_config.h"

namespace tessary::social {

class PlayerSurveyController final : public NavigationLayerController {
 public:
  PlayerSurveyController(UIFlowController& flow, device::AudioCenterController& audio,
                         SurveyConfig& surveyConfig)
      : NavigationLayerController(flow, audio), _surveyConfig(surveyConfig) {}

  std::string ViewResource() const override { return _viewResource; }

  // Whether the survey was shown.
  bool CheckSurveyEligibility();
  bool ShouldPushSurvey();
  bool TestShowSurvey() { return CheckSurveyEligibility(); }
  // Opens the survey without any check.
  void ForceShowSurvey() { AddToFlow().Forget(); }

 private:
  void ViewWillShow() override;
  void ViewWillHide() override;
  void ScheduleNextSurveyShow();
  void CloseSurvey(bool surveyCompleted);

  SurveyConfig& _surveyConfig;
  Handle<PlayerSurveyView> _playerSurveyView;
  std::string _viewResource = "PlayerSurveyView";
};

}  // namespace tessary::social
