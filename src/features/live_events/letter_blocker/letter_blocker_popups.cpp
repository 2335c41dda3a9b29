/*
 * Drives two popups of the event: one offers the player the event, the other animates their path
 * and leads to the grand prize. Both follow the same order: Setup keeps the view data,
 * ViewWillShow connects the view's events and hides the top bar, and ViewWillHide undoes both.
 * Neither changes the player's progress itself; they raise events that carry the competition and
 * leave the work to the subscribers.
 */
#include "features/live_events/letter_blocker/letter_blocker_popups.h"

#include "app/shell/opponents/avatar_config.h"
#include "app/ui/rewards/reward_popup_controller.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "backend/services/user/user_methods.h"
#include "features/live_events/letter_blocker/letter_blocker_views.h"

namespace tessary {

LetterBlockerWelcomeController::LetterBlockerWelcomeController(
    UIFlowController& flowController, device::AudioCenterController& audioCenterController,
    TopBarController& topBarController)
    : CompetitionPopupController(flowController, audioCenterController),
      _topBarController(topBarController) {}

CompetitionPopupController& LetterBlockerWelcomeController::Setup(
    CompetitionPopupDataPtr popupData) {
  // The cast comes before the move below, which empties popupData. Data of another type leaves
  // _viewData null, and a click on start then does nothing.
  _viewData = std::dynamic_pointer_cast<const LetterBlockerViewData>(popupData);
  return CompetitionPopupController::Setup(std::move(popupData));
}

void LetterBlockerWelcomeController::ViewWillShow() {
  auto& view = View<LetterBlockerWelcomeView>();
  view.WillShow(_viewData);
  view.OnStartButtonClicked.Subscribe(*this, &LetterBlockerWelcomeController::OnStartButtonClicked);
  _topBarController.SetVisible(false);
}

void LetterBlockerWelcomeController::ViewWillHide() {
  // The view may already be gone when the popup hides, so only the unsubscribing depends on it;
  // the top bar must come back either way.
  if (IsViewValid()) View<LetterBlockerWelcomeView>().OnStartButtonClicked.Unsubscribe(*this);
  _topBarController.SetVisible(true);
}

void LetterBlockerWelcomeController::OnStartButtonClicked() {
  if (_viewData) OnJoinCompetitionClicked.Raise(_viewData->Competition);
}

LetterBlockerProgressionController::LetterBlockerProgressionController(
    RewardPopupController& rewardPopupController, UIFlowController& flowController,
    device::AudioCenterController& audioCenterController, TopBarController& topBarController,
    vantor::UserMethods& userMethods, LetterBlockerInfoPopupController& infoPopupController,
    const AvatarConfig& avatarConfig, MetaPopupSchedulerService& metaPopupSchedulerService)
    : CompetitionPopupController(flowController, audioCenterController),
      _rewardPopupController(rewardPopupController),
      _topBarController(topBarController),
      _userMethods(userMethods),
      _infoPopupController(infoPopupController),
      _avatarConfig(avatarConfig),
      _metaPopupSchedulerService(metaPopupSchedulerService) {}

CompetitionPopupController& LetterBlockerProgressionController::Setup(
    CompetitionPopupDataPtr popupData) {
  // The const is cast away because ViewWillShow writes the player's avatar into the data. The
  // object is shared, not copied, so its other holders see that avatar too.
  _viewData = std::const_pointer_cast<LetterBlockerViewData>(
      std::dynamic_pointer_cast<const LetterBlockerViewData>(popupData));
  return CompetitionPopupController::Setup(std::move(popupData));
}

void LetterBlockerProgressionController::ViewWillShow() {
  auto& view = View<LetterBlockerProgressionView>();
  view.OnInfoButtonClicked.Subscribe(*this,
                                     &LetterBlockerProgressionController::OnInfoButtonClicked);
  view.OnAnimateProgressComplete.Subscribe(
      *this, &LetterBlockerProgressionController::OnAnimateProgressComplete);
  // Subscribed under this controller as owner, which lets ViewWillHide remove the lambda without
  // keeping a handle to it.
  view.OnTapToContinueClicked.Subscribe(*this, [this] { CloseView(); });
  // The avatar has to be in the data before WillShow hands it to the view.
  if (_viewData) {
    _viewData->SetLocalPlayerAvatar(
        _avatarConfig.GetAvatar(_userMethods.CorePlayerData().GetAvatarId()));
  }
  view.WillShow(_viewData);
  _topBarController.SetVisible(false);
}

void LetterBlockerProgressionController::ViewWillHide() {
  if (IsViewValid()) {
    auto& view = View<LetterBlockerProgressionView>();
    view.OnInfoButtonClicked.Unsubscribe(*this);
    view.OnAnimateProgressComplete.Unsubscribe(*this);
    view.OnTapToContinueClicked.Unsubscribe(*this);
  }
  _topBarController.SetVisible(true);
  // A path that the scheduler showed and the player closed is a dismissal, as for any popup.
  _metaPopupSchedulerService.System().DismissPopup();
}

void LetterBlockerProgressionController::OnInfoButtonClicked() {
  _infoPopupController.Setup(LetterBlockerInfoPopupData{}).AddToFlow().Forget();
}

// The last level has been won and shown. The competition pays the prize and records it in one
// frame; the reward popup only shows it, so that no look at the path can pay it again.
void LetterBlockerProgressionController::OnAnimateProgressComplete() {
  // The animation also ends here after ordinary wins, which stop at this check. With 5 levels,
  // level 4 returns and level 5 goes on to the prize.
  if (!_viewData || _viewData->CurrentLevel() < _viewData->TotalAmountOfLevels()) return;
  auto& scheduler = _metaPopupSchedulerService.System();
  scheduler.DismissPopup();
  scheduler.SkipNextLegacyClosePopup();
  // Fetched before CloseView, while the view can still be asked for it; without a valid view the
  // handle stays empty.
  const Handle<IRewardBox> box =
      IsViewValid() ? View<LetterBlockerProgressionView>().RewardBox() : Handle<IRewardBox>();
  CloseView();
  const competitions::CompetitionPtr competition = _viewData->Competition;
  OnClaimedRewards.Raise(competition);
  // The rewards are read from _viewData after the subscribers have run, so they must leave this
  // controller's data in place.
  _rewardPopupController
      .Setup({.Rewards = _viewData->Rewards(),
              .RewardBox = box,
              .EconomyReason = "letter_blocker_event",
              .SkipTransaction = true})
      .AddToFlow()
      .Forget();
}

}  // namespace tessary
