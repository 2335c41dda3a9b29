// The popup that congratulates the player on a new level, or on the top one, and hands over to the
// ladder, which pays for it, once it has gone.
#pragma once

#include <cstdint>

#include "app/ui/common/ui_button.h"
#include "app/ui/common/ui_popup_view.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "app/ui/navigation/navigation_layer_view.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/text/text.h"

namespace tessary {
class PlayerLevelProgressionModel;
}

namespace tessary::menu {

class LevelBarController;
class PlayerLevelProgressionLadderController;

// What the popup has to say, stored when the level-up is announced and handed to the view when it
// shows.
struct LeveledUpViewData {
  std::int64_t LevelDisplayNumber = 0;
  bool IsMaxLevel = false;
};

class LeveledUpView final : public UIPopupView {
 public:
  // The texts take an int, so the level is narrowed here and has to fit one.
  void WillShow(const LeveledUpViewData& data) {
    SetTexts(data.IsMaxLevel, static_cast<int>(data.LevelDisplayNumber));
  }
  void SetTexts(bool maxLevel, int number);

  // Passes on a tap of the continue button; the controller listens from ViewWillShow to
  // ViewWillHide.
  Event<> OnContinueButtonClicked;

  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<UIButton> _continueButton;
  // Used when the scene gives no other format: the bare number, so level 7 reads "7".
  std::string _levelTextFormat = "{0}";
  Handle<Text> _levelText;
  Term _bodyTextTranslationKey;
  Term _maxLevelBodyTextTranslationKey;
  Handle<Text> _bodyText;
  Term _maxLevelTranslationKey;
  Term _levelUpTranslationKey;
  Handle<Text> _bannerTextComponent;
};

// Holds references to the bar, the model and the ladder, which all have to outlive it.
class LeveledUpViewController final : public NavigationLayerController {
 public:
  LeveledUpViewController(
      UIFlowController& flow, device::AudioCenterController& audio,
      LevelBarController& levelBarController, PlayerLevelProgressionModel& playerProgressionModel,
      PlayerLevelProgressionLadderController& playerProgressionLadderController);

  std::string ViewResource() const override { return _viewResource; }
  std::any ViewResult() const override { return _viewResult; }
  const LeveledUpViewData& ViewData() const { return _viewData; }

 private:
  void OnLeveledUp();
  void ViewWillShow() override;
  void ViewWillHide() override;
  void ViewHidden() override;
  Task<> ShowPlayerProgressionLadder();

  std::string _viewResource = "LeveledUpView";
  // Stays empty: closing the popup gives its caller no value.
  std::any _viewResult;
  // Taken from the navigation layer in ViewWillShow, and empty before the first showing.
  Handle<LeveledUpView> _leveledUpView;
  LeveledUpViewData _viewData;
  PlayerLevelProgressionModel& _playerProgressionModel;
  LevelBarController& _levelBarController;
  PlayerLevelProgressionLadderController& _playerProgressionLadderController;
};

}  // namespace tessary::menu
