/*
 * Shows the level-up popup when the level bar announces a passed level, and leads on to the
 * ladder. The announcement stores the level and whether it is the top one, then queues the popup;
 * the view takes its texts from that data as it is about to show. Continue closes the popup, and
 * once it is hidden the ladder is opened a frame later.
 */
#include "menu/player_level/leveled_up_view_controller.h"

#include "app/meta/player_level/player_level_progression_model.h"
#include "menu/player_level/level_bar_controller.h"
#include "menu/player_level/player_level_progression_ladder_controller.h"
#include "platform/core/async/waits.h"
#include "platform/core/text/format.h"

namespace tessary::menu {

void LeveledUpView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("ContinueButton", _continueButton)("LevelTextFormat", _levelTextFormat)(
      "LevelText", _levelText)("BodyTextTranslationKey", _bodyTextTranslationKey)(
      "MaxLevelBodyTextTranslationKey", _maxLevelBodyTextTranslationKey)("BodyText", _bodyText)(
      "MaxLevelTranslationKey", _maxLevelTranslationKey)(
      "LevelUpTranslationKey", _levelUpTranslationKey)("BannerTextComponent", _bannerTextComponent);
}

void LeveledUpView::OnEnable() {
  UIPopupView::OnEnable();
  if (_continueButton)
    _continueButton->OnButtonClick.Subscribe(*this, [this] { OnContinueButtonClicked.Raise(); });
}

void LeveledUpView::OnDisable() {
  // Pairs with OnEnable: a popup shown again would otherwise raise the event more than once for a
  // tap.
  if (_continueButton) _continueButton->OnButtonClick.Clear();
  UIPopupView::OnDisable();
}

// The level text goes through the format, so "{0}" with 7 reads "7". At the top level the body is
// a fixed text without the number.
void LeveledUpView::SetTexts(bool maxLevel, int number) {
  if (_levelText) _levelText->SetText(Format(_levelTextFormat, number));
  if (_bodyText) {
    _bodyText->SetText(maxLevel ? _maxLevelBodyTextTranslationKey.Translate()
                                : Format(_bodyTextTranslationKey.Translate(), number));
  }
  if (_bannerTextComponent) {
    _bannerTextComponent->SetText(maxLevel ? _maxLevelTranslationKey.Translate()
                                           : _levelUpTranslationKey.Translate());
  }
}

LeveledUpViewController::LeveledUpViewController(
    UIFlowController& flow, device::AudioCenterController& audio,
    LevelBarController& levelBarController, PlayerLevelProgressionModel& playerProgressionModel,
    PlayerLevelProgressionLadderController& playerProgressionLadderController)
    : NavigationLayerController(flow, audio),
      _playerProgressionModel(playerProgressionModel),
      _levelBarController(levelBarController),
      _playerProgressionLadderController(playerProgressionLadderController) {
  // Dropping an earlier subscription first leaves this owner with a single one, so a level-up
  // queues one popup.
  _levelBarController.OnLeveledUp.Unsubscribe(*this);
  _levelBarController.OnLeveledUp.Subscribe(*this, [this] { OnLeveledUp(); });
}

void LeveledUpViewController::OnLeveledUp() {
  // Stored before the popup is queued, because ViewWillShow reads it.
  _viewData = {_playerProgressionModel.Level(), _playerProgressionModel.IsMaxLevel()};
  AddToFlow().Forget();
}

void LeveledUpViewController::ViewWillShow() {
  NavigationLayerController::ViewWillShow();
  _leveledUpView = View<LeveledUpView>();
  _leveledUpView->WillShow(_viewData);
  _leveledUpView->OnContinueButtonClicked.Subscribe(*this, [this] { CloseView(); });
}

void LeveledUpViewController::ViewWillHide() {
  NavigationLayerController::ViewWillHide();
  // Pairs with ViewWillShow, which subscribes on each showing.
  if (_leveledUpView) _leveledUpView->OnContinueButtonClicked.Unsubscribe(*this);
}

void LeveledUpViewController::ViewHidden() {
  NavigationLayerController::ViewHidden();
  // Waits for the popup to be hidden, not merely hiding, so the ladder does not open over it.
  ShowPlayerProgressionLadder().Forget();
}

Task<> LeveledUpViewController::ShowPlayerProgressionLadder() {
  co_await NextFrame();
  _playerProgressionLadderController.Setup(PlayerLevelProgressionLadderData{}).AddToFlow().Forget();
}

}  // namespace tessary::menu
