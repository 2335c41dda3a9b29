/*
 * Makes the survey known to the program in two separate steps: the container learns the setting
 * and the controller, and the type registry learns the components that the survey's screens are
 * built from.
 */
#include "features/social/survey/survey_configurator.h"

#include "app/shell/currencies/currency_model_provider.h"
#include "features/social/survey/hyperlink_text.h"
#include "features/social/survey/player_survey_controller.h"
#include "features/social/survey/survey_popups.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary::social {

void SurveyConfigurator::Configure(ContainerBuilder& builder) {
  builder.Register<SurveyConfig>();
  builder.Register<PlayerSurveyController>();
}

// Takes the concrete components only. The bases SurveyPage, SurveySignupPage and
// SurveyQuestionPage are abstract and so do not appear.
void RegisterSurveyTypes(TypeRegistry& types) {
  types.Add<PlayerSurveyView, QuestionsContainer, InformationPage, PrivacyPolicyPage, AboutYouPage,
            AgeEntryPage, AgeConfirmationPage, RewardPage, QuestionPage, PageFooterSpacer>();
  types.Add<AgeSelector, DateWheel, DateWheelElement>();
  types.Add<BinaryQuestion, SurveySlider, SliderQuestion, DropdownQuestion, HyperlinkText>();
  types.Add<SurveyRewardStrip, PlayerSurveyIntroPopup, PlayerSurveyNotEligiblePopup,
            PlayerSurveyOutroPopup>();
}

}  // namespace tessary::social
