// The invite rewards for their screens: the tiers with their state, and the sequence that pays
// every tier that is due, one reward screen after the other.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ui/scheduler/tessary_popup_scheduler.h"
#include "app/ui/widgets/economy_widgets.h"
#include "framework/quenby/actions/action.h"
#include "framework/quenby/services/service_base.h"

namespace tessary {
class CoreMetaProgressionUserStateModel;
class ITransactionController;
class MetaPopupSchedulerService;
class PopupSchedulerApplicationSetting;
class PopupSchedulerUserStateModel;
class RewardedInvitesApplicationSetting;
class ShareTheGameUserStateModel;
}  // namespace tessary

namespace tessary::vantor {
class ICommonMethods;
}  // namespace tessary::vantor

namespace tessary::social {

class RewardedInvitesSystem;
class ScheduledPopupReferences;

// One tier as the screens show it. UpdateModel builds new tier objects each time, so one kept from
// an earlier list no longer changes.
class RewardedInvitesTierModel final : public quenby::Model {
 public:
  quenby::Observable<int> FriendsThreshold{*this, "FriendsThreshold"};
  quenby::Observable<std::string> FriendOrdinal{*this, "FriendOrdinal"};
  quenby::Observable<int> RewardAmount{*this, "RewardAmount"};
  // Its reward has been paid.
  quenby::Observable<bool> IsReached{*this, "IsReached"};
  quenby::Observable<std::string> RewardType{*this, "RewardType"};
  quenby::Observable<bool> IsSecretReward{*this, "IsSecretReward"};
};

// Refilled in place by UpdateModel. The popup scheduler shares this object and reads
// HasUnclaimedRewards from it.
class RewardedInvitesModel final : public quenby::Model {
 public:
  using Tiers = std::vector<std::shared_ptr<RewardedInvitesTierModel>>;

  // On while the invites are enabled and some tier is unpaid, even if no tier is due yet.
  quenby::Observable<bool> BadgeEnabled{*this, "BadgeEnabled"};
  // In the settings' order, or the reverse of it when ReverseTiers is set.
  quenby::Observable<Tiers> TierList{*this, "Tiers"};
  // The tier being paid, or the first that is due.
  quenby::Observable<std::shared_ptr<widgets::GiveRewardsModel>> NextReward{*this, "NextReward"};
  quenby::Observable<int> NumFriends{*this, "NumFriends"};
  // The highest threshold among the tiers, 0 when there are none.
  quenby::Observable<int> MaxFriends{*this, "MaxFriends"};
  // Some tier has its threshold met but is unpaid. With tiers at 1, 3 and 5, three friends invited
  // and a consumed count of 1, the tier at 3 is waiting.
  quenby::Observable<bool> HasUnclaimedRewards{*this, "HasUnclaimedRewards"};
  // Also true when there are no tiers, which is why BadgeEnabled tests for an empty list as well.
  quenby::Observable<bool> HasClaimedAllRewards{*this, "HasClaimedAllRewards"};
};

class RewardedInvitesService final : public quenby::DataService<> {
 public:
  // Waited before the first payment and again after each answered screen.
  static constexpr Seconds kBeforeRewards = 500ms;
  // The wait for a screen adds up these steps, so the limit below comes to 600 polls.
  static constexpr Seconds kPoll = 100ms;
  // A reward screen that has not answered by then is taken to be gone; the tiers still due wait
  // for the next claim.
  static constexpr Seconds kRewardScreenAnswerLimit = 60s;

  RewardedInvitesService();
  ~RewardedInvitesService() override;

  void Inject(Container& container) override;
  quenby::ModelPtr GetModel() override { return GetInvitesModel(); }
  // Makes the model on the first call and brings it up to date on each call.
  std::shared_ptr<RewardedInvitesModel> GetInvitesModel();
  // Does nothing before the model exists. During a payout run it leaves NextReward alone, so the
  // screen keeps the reward it is showing.
  void UpdateModel();
  // A second call during a run returns at once, because the flag is set before the first wait.
  Task<> TryGiveReward();
  // The reward screen's answer. The run polls this flag and clears it before it opens a screen, so
  // an answer that comes between two screens is dropped.
  void RewardGiven() { _rewardGiven = true; }
  // Starts the configured actions without waiting for them; the payment has been made by then.
  void GiveReward();
  // A threshold, not a number of tiers: once the tiers at 1 and 3 are paid, it is 3.
  int GetNumConsumedInvites() const;
  // Sets the count of consumed invites to `n`.
  void SetNumConsumedInvites(int n);

  void Describe(Fields& f) override;

 private:
  void Initialize() override;
  // While the settings have no popup id, it subscribes to their updates and tries again on each.
  // It unsubscribes first, so repeated calls leave one subscription, and a scheduler that exists
  // is kept.
  void RegisterPopupScheduler();
  void OnSettingsReceived() { RegisterPopupScheduler(); }
  std::shared_ptr<widgets::GiveRewardsModel> RewardOf(const RewardedInvitesTierModel& tier) const;

  quenby::ActionList _giveInvitesRewardAction;
  // Changes the order shown, not the order paid: the payout turns the list back first, so that
  // tiers of one threshold keep their settings' order.
  bool _reverseTiers = false;
  std::shared_ptr<MetaPopupSchedulerService> _metaPopupSchedulerService;
  std::shared_ptr<ScheduledPopupReferences> _popupReferences;
  RewardedInvitesSystem* _rewardedInvitesSystem = nullptr;
  ITransactionController* _transactionController = nullptr;
  ShareTheGameUserStateModel* _shareTheGameUserStateModel = nullptr;
  PopupSchedulerUserStateModel* _popupSchedulerUserStateModel = nullptr;
  PopupSchedulerApplicationSetting* _popupSchedulerApplicationSetting = nullptr;
  RewardedInvitesApplicationSetting* _applicationSetting = nullptr;
  CoreMetaProgressionUserStateModel* _coreMetaProgressionUserStateModel = nullptr;
  std::shared_ptr<RewardedInvitesModel> _model;
  bool _rewardGiven = false;
  bool _giving = false;
  vantor::ICommonMethods* _commonMethods = nullptr;
  std::unique_ptr<ITessaryPopupScheduler> _popupScheduler;
};

// The invites' timed popup: forced while a reward waits.
class RewardedInvitesPopupScheduler final : public TessaryPopupScheduler {
 public:
  RewardedInvitesPopupScheduler(quenby::ScheduledPopupData popupData, ScheduledPopup data,
                                PopupSchedulerUserStateModel& userState,
                                std::shared_ptr<RewardedInvitesModel> rewardedInvitesModel,
                                const IReadOnlyCoreProgressionUserStateModel& progression,
                                const PopupSchedulerApplicationSetting& applicationSetting,
                                std::shared_ptr<const ScheduledPopupReferences> references);

  // Fills in the screen layer while it is still unset, then leaves the decision to the base class.
  std::optional<quenby::ScheduledPopupData> GetPopupData(bool firstScreen) override;
  void OnCTA() override;
  Task<> OnDismissal() override;

 private:
  // Only as fresh as the last UpdateModel, since it reads the shared model.
  bool ShouldForceShowPopup() override { return _rewardedInvitesModel->HasUnclaimedRewards(); }
  bool ShouldShowPopupBeforeTimeHasExpired() override { return ShouldForceShowPopup(); }
  bool ShouldShowPopup() override { return true; }

  std::shared_ptr<RewardedInvitesModel> _rewardedInvitesModel;
  std::shared_ptr<const ScheduledPopupReferences> _references;
};

// Starts the payout run and finishes at once, without waiting for the rewards. With no service set
// it uses the default one.
class TryGiveInvitesRewardsAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;
  std::shared_ptr<RewardedInvitesService> _service;
};

// Run when a reward screen is done, so that the waiting payout goes on to the next tier.
class InvitesRewardGivenAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;
  std::shared_ptr<RewardedInvitesService> _service;
};

// Runs its actions one by one with the same context, each awaited before the next starts.
class GiveInvitesRewardAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;
  quenby::ActionList _actions;
};

}  // namespace tessary::social
