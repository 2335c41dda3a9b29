/*
 * Connects the popups' buttons while the popups are enabled and lets go of them when they are
 * disabled. The intro popup gets its two actions from its caller through Initialize, while the
 * other two subscribe their own methods in OnEnable. Bound handles are checked before use, so a
 * layout may leave out a button or the reward strip.
 */
#include "features/social/survey/survey_popups.h"

#include "foundation/logging/cdebug.h"

namespace tessary::social {
namespace {

// Logs and returns, so a caller goes on with the rest of its lines.
void NotBuilt() { CDebug::LogError("Not implemented"); }

}  // namespace

void SurveyRewardStrip::Initialize(const std::string& /*labelTerm*/) {
  CDebug::LogError("Not implemented.");
}

void SurveyRewardStrip::Describe(Fields& f) {
  f("LabelText", _labelText)("Icon", _icon)("AmountText", _amountText);
}

// Each action is moved into the click event of its button. An empty action or an unbound button
// leaves that side unconnected, and the other still works. OnDisable clears both events, so
// Initialize has to run again before the popup is used after being disabled.
void PlayerSurveyIntroPopup::Initialize(std::function<void()> showSurveySlideAction,
                                        std::function<void()> dismissPopupAction) {
  NotBuilt();
  if (_surveyRewardStrip) _surveyRewardStrip->Initialize("");
  if (_continueButton && showSurveySlideAction)
    _continueButton->OnButtonClick.Subscribe(*this, std::move(showSurveySlideAction));
  if (_closeButton && dismissPopupAction)
    _closeButton->OnButtonClick.Subscribe(*this, std::move(dismissPopupAction));
}

void PlayerSurveyIntroPopup::EscapeClicked() { NotBuilt(); }

// Clear drops every subscriber of the button, not just this popup's. The loop runs over copies of
// the handles, which refer to the same buttons.
void PlayerSurveyIntroPopup::OnDisable() {
  for (const Handle<UIButton>& button : {_continueButton, _closeButton}) {
    if (button) button->OnButtonClick.Clear();
  }
  Component::OnDisable();
}

void PlayerSurveyIntroPopup::Describe(Fields& f) {
  f("TitleText", _titleText)("DescriptionText", _descriptionText)("ButtonText", _buttonText);
  f("CloseButton", _closeButton)("ContinueButton", _continueButton);
  f("SurveyRewardStrip", _surveyRewardStrip);
}

void PlayerSurveyNotEligiblePopup::Initialize() { NotBuilt(); }
void PlayerSurveyNotEligiblePopup::EscapeClicked() { NotBuilt(); }
void PlayerSurveyNotEligiblePopup::DismissPopup() { NotBuilt(); }

// Pairs with OnDisable: one subscription for each time enabled, so a click does not fire twice
// after the popup is shown again.
void PlayerSurveyNotEligiblePopup::OnEnable() {
  Component::OnEnable();
  if (_mainButton) _mainButton->OnButtonClick.Subscribe(*this, [this] { ButtonPress(); });
}

void PlayerSurveyNotEligiblePopup::OnDisable() {
  if (_mainButton) _mainButton->OnButtonClick.Unsubscribe(*this);
  Component::OnDisable();
}

void PlayerSurveyNotEligiblePopup::Describe(Fields& f) {
  f("TitleText", _titleText)("DescriptionText", _descriptionText)("ButtonText", _buttonText);
  f("MainButton", _mainButton);
}

void PlayerSurveyOutroPopup::Initialize() {
  NotBuilt();
  if (_surveyRewardStrip) _surveyRewardStrip->Initialize("");
}

// Ends in DismissPopup, as EscapeClicked does, so both ways out share one last step.
void PlayerSurveyOutroPopup::ClaimSurveyReward() {
  NotBuilt();
  DismissPopup();
}

void PlayerSurveyOutroPopup::EscapeClicked() {
  NotBuilt();
  DismissPopup();
}

void PlayerSurveyOutroPopup::DismissPopup() { NotBuilt(); }

void PlayerSurveyOutroPopup::OnEnable() {
  Component::OnEnable();
  if (_claimButton) _claimButton->OnButtonClick.Subscribe(*this, [this] { ClaimSurveyReward(); });
}

// Removes only this popup's own subscription, in contrast to the Clear in the intro popup.
void PlayerSurveyOutroPopup::OnDisable() {
  if (_claimButton) _claimButton->OnButtonClick.Unsubscribe(*this);
  Component::OnDisable();
}

void PlayerSurveyOutroPopup::Describe(Fields& f) {
  f("TitleText", _titleText)("DescriptionText", _descriptionText)("ButtonText", _buttonText);
  f("ClaimButton", _claimButton)("SurveyRewardStrip", _surveyRewardStrip);
}

}  // namespace tessary::social
