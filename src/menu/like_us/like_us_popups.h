// The popup that invites the player to the community page, and the one that pays for the visit.
#pragma once

#include "menu/gifts/gift_popup.h"
#include "menu/like_us/like_us_setting.h"

namespace tessary {
// Forward declarations are enough, since this header uses these types only by reference.
class ICurrencyModelProvider;
class MetaPopupSchedulerSystem;
class MetaProgressionUserStateModel;
class TessaryQuestObjectiveTrackerSystem;
class UserStateController;
}  // namespace tessary

namespace tessary::menu {

// Only displays: it lists the rewards and passes on the button's click, while the controller
// decides what a tap does.
class LikeUsOnSocialPopupView final : public UIPopupView {
 public:
  // Adds one item per reward and removes none, so a second call on the same view would list them
  // twice.
  void Setup(const CurrencyModelAmounts& rewards);
  const Event<>& OnButtonPressed() const { return _facebookButton->Clicked; }

  void Describe(Fields& f) override;

 private:
  Handle<UIButton> _facebookButton;
  Handle<SceneObject> _rewardContainer;
  // The pattern that Setup clones for each reward.
  Handle<ItemView> _rewardItemView;
};

// Connects the button each time the view is about to show, and lets go of it on the first tap.
class LikeUsOnSocialPopupController final : public NavigationLayerController {
 public:
  // All the arguments are kept by reference or passed to the base, so they must outlive the
  // controller.
  LikeUsOnSocialPopupController(UIFlowController& flow, device::AudioCenterController& audio,
                                MetaProgressionUserStateModel& metaProgression,
                                const LikeUsOnFacebookSetting& setting,
                                const ICurrencyModelProvider& currencies,
                                MetaPopupSchedulerSystem& popupScheduler,
                                TessaryQuestObjectiveTrackerSystem& objectiveTracker)
      : NavigationLayerController(flow, audio),
        _metaProgression(metaProgression),
        _setting(setting),
        _currencies(currencies),
        _popupScheduler(popupScheduler),
        _objectiveTracker(objectiveTracker) {}

  std::string ViewResource() const override { return "LikeUsOnSocialPopup"; }

 private:
  void ViewWillShow() override;
  // Runs at most once per showing, as it begins by cancelling the button's subscription.
  void TakeUserToFacebook();

  MetaProgressionUserStateModel& _metaProgression;
  const LikeUsOnFacebookSetting& _setting;
  const ICurrencyModelProvider& _currencies;
  MetaPopupSchedulerSystem& _popupScheduler;
  TessaryQuestObjectiveTrackerSystem& _objectiveTracker;
  // Renewed by ViewWillShow and cancelled by TakeUserToFacebook.
  Subscription _likeButton;
};

// Supplies only the gift and the record of its payment; the transaction controller goes to the
// base class.
class LikeUsOnSocialRewardPopupController final : public GiftPopupController {
 public:
  LikeUsOnSocialRewardPopupController(UIFlowController& flow, device::AudioCenterController& audio,
                                      ITransactionController& transactions,
                                      MetaProgressionUserStateModel& metaProgression,
                                      const LikeUsOnFacebookSetting& setting,
                                      UserStateController& userStateController)
      : GiftPopupController(flow, audio, transactions),
        _metaProgression(metaProgression),
        _setting(setting),
        _userStateController(userStateController) {}

  std::string ViewResource() const override { return "LikeUsOnSocialRewardPopup"; }

 private:
  // Reads the same Rewards as the invitation popup, so the player is paid what was shown.
  Gift GetGift() const override;
  // Sets the flag that keeps LikeUsOnSocialController from offering the reward again.
  void RecordPayment() override;

  MetaProgressionUserStateModel& _metaProgression;
  const LikeUsOnFacebookSetting& _setting;
  UserStateController& _userStateController;
};

}  // namespace tessary::menu
