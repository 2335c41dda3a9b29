/*
 * Fills the invitation popup with the configured rewards, and on a tap records the visit before
 * opening the page. The reward popup describes the gift and, once it is paid, marks it as received
 * and writes the user state.
 */
#include "menu/like_us/like_us_popups.h"

#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/shell/user_state/user_state_controller.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "platform/services/links/external_links.h"
#include "tracking/events/tracking_api.h"

namespace tessary::menu {

void LikeUsOnSocialPopupView::Setup(const CurrencyModelAmounts& rewards) {
  for (const CurrencyModelAmountPair& reward : rewards) {
    Clone(*_rewardItemView, &*_rewardContainer).Setup(reward);
  }
}

void LikeUsOnSocialPopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("FacebookButton", _facebookButton)("RewardContainer", _rewardContainer);
  f("RewardItemView", _rewardItemView);
}

void LikeUsOnSocialPopupController::ViewWillShow() {
  auto& view = View<LikeUsOnSocialPopupView>();
  view.Setup(AmountPairExtensions::ConvertListToCurrencyModelAmount(_setting.Settings().Rewards,
                                                                    _currencies));
  _likeButton = view.OnButtonPressed().Subscribe(*this, [this] { TakeUserToFacebook(); });
}

void LikeUsOnSocialPopupController::TakeUserToFacebook() {
  // Cancelled first, so that a second tap cannot count the visit twice.
  _likeButton.Cancel();
  _popupScheduler.CallToAction();
  // Must be set before the link opens, because LikeUsOnSocialController looks for it when the
  // focus changes.
  _metaProgression.SetHaveLikedOnFacebook(true);
  ForceCloseView();
  tracking::TrackingApi::Trackgui_interaction(
      {.GuiElement = "facebook_link", .GuiScreen = "facebook_pop_up", .GuiValue = "clicked"});
  _objectiveTracker.UpdateObjective(TessaryQuestObjectiveTypes::Type::like_us_facebook);
  ExternalLinks::Open(_setting.Settings().FacebookPageURL);
}

GiftPopupController::Gift LikeUsOnSocialRewardPopupController::GetGift() const {
  return {"like_us_on_facebook_reward", _setting.Settings().Rewards,
          "Failed to predict transaction in like-us reward view"};
}

void LikeUsOnSocialRewardPopupController::RecordPayment() {
  // The flag has to precede the write, or the written state would still show the reward as unpaid.
  _metaProgression.SetHaveReceivedFacebookReward(true);
  _userStateController.WritePlayerUserState(_metaProgression, true);
}

}  // namespace tessary::menu
