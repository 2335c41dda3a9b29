// The survey's intro, not-eligible and outro popups and the reward strip they show. Their screens
// are laid out, but the survey is offered from its own view: nothing opens these yet, and their
// steps only say that they are not built.
#pragma once

#include <cstdint>
#include <functional>

#include "app/ui/common/ui_button.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary::social {

// When the survey was last offered and how it ended; kept for the schedule of offering it.
struct SurveyUserStateData {
  std::int64_t NextShowDateInTicks = 0;
  int PopupCount = 0;
  bool SurveyComplete = false;
  bool SurveyBlocked = false;
};

class SurveyRewardStrip final : public Component {
 public:
  void Initialize(const std::string& labelTerm);
  void Describe(Fields& f) override;

 private:
  Handle<Text> _labelText;
  Handle<Image> _icon;
  Handle<Text> _amountText;
};

class PlayerSurveyIntroPopup final : public Component {
 public:
  void Initialize(std::function<void()> showSurveySlideAction,
                  std::function<void()> dismissPopupAction);
  void EscapeClicked();
  void Describe(Fields& f) override;

 private:
  void OnDisable() override;

  Handle<Text> _titleText, _descriptionText, _buttonText;
  Handle<UIButton> _closeButton, _continueButton;
  Handle<SurveyRewardStrip> _surveyRewardStrip;
};

class PlayerSurveyNotEligiblePopup final : public Component {
 public:
  void Initialize();
  void EscapeClicked();
  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ButtonPress() { DismissPopup(); }
  void DismissPopup();

  Handle<Text> _titleText, _descriptionText, _buttonText;
  Handle<UIButton> _mainButton;
};

class PlayerSurveyOutroPopup final : public Component {
 public:
  void Initialize();
  void ClaimSurveyReward();
  void EscapeClicked();
  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void DismissPopup();

  Handle<Text> _titleText, _descriptionText, _buttonText;
  Handle<UIButton> _claimButton;
  Handle<SurveyRewardStrip> _surveyRewardStrip;
};

}  // namespace tessary::social
