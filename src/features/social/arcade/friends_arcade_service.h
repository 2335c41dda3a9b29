// The friends arcade for its screens: the model that the arcade, its badge and its landing screen
// show, and the steps of a round as the screen drives them (open, drop, land, animation done).
#pragma once

#include <memory>
#include <vector>

#include "app/ui/widgets/economy_widgets.h"
#include "features/social/arcade/friends_arcade_system.h"
#include "framework/quenby/actions/action.h"
#include "framework/quenby/services/service_base.h"
#include "platform/core/time/date_time.h"

namespace tessary {
// Observable models for the arcade's views, and the data service that stands between those views
// and FriendsArcadeSystem. The service keeps one FriendsArcadeModel, which holds a reward screen
// model for the slot that the coin reached, and that in turn carries either a friend or a reward.
// Calls from the screen follow a round: SetupCoinDropSystem hands over the board, DropCoin starts
// a drop, CoinLandedInSlot reports where it ended, and the two animation calls come last.
class CoreMetaProgressionUserStateModel;
class MetaPopupSchedulerService;
class PopupSchedulerApplicationSetting;
class PopupSchedulerUserStateModel;
}  // namespace tessary

namespace tessary::vantor {
class ICommonMethods;
}  // namespace tessary::vantor

namespace tessary::social {

class FriendArcadeConfig;
class FriendArcadePopupScheduler;
class ScheduledPopupReferences;

class FriendArcadeRewardFriendModel final : public quenby::Model {
 public:
  quenby::Observable<std::string> Name{*this, "Name"};
  quenby::Observable<int> RewardIncrease{*this, "RewardIncrease"};
  quenby::Observable<Sprite> Avatar{*this, "Avatar"};
};

class FriendArcadeRewardScreenModel final : public quenby::Model {
 public:
  // Null for a reward slot.
  quenby::Observable<std::shared_ptr<FriendArcadeRewardFriendModel>> Friend{*this, "Friend"};
  // Null for a friend slot. Already paid when it is shown.
  quenby::Observable<std::shared_ptr<widgets::GiveRewardsModel>> Reward{*this, "Reward"};
  // Tells a view which of the two pointers above to read, as the other one is null.
  quenby::Observable<bool> IsReward{*this, "IsReward"};
  quenby::Observable<int> SlotIndex{*this, "SlotIndex"};
};

class FriendsArcadeModel final : public quenby::Model {
 public:
  quenby::Observable<bool> BadgeEnabled{*this, "BadgeEnabled"};
  quenby::Observable<bool> WelcomePopupShown{*this, "WelcomePopupShown"};
  quenby::Observable<bool> HasPlayedInCurrentTimeFrame{*this, "HasPlayedInCurrentTimeFrame"};
  quenby::Observable<DateTimeOffset> NextTimeFrameStart{*this, "NextTimeFrameStart"};
  quenby::Observable<bool> CoinIsDropping{*this, "CoinIsDropping"};
  // The member takes the name of its own type, so inside this class the plain name means the
  // member; code that needs the type here must write it with `class` or a namespace in front.
  quenby::Observable<std::shared_ptr<FriendArcadeRewardScreenModel>> FriendArcadeRewardScreenModel{
      *this, "FriendArcadeRewardScreenModel"};
  quenby::Observable<bool> DisplayRewardScreen{*this, "DisplayRewardScreen"};
  // Open is the one state in which FriendsArcadeSystem::ViewOpened sets up the board.
  quenby::Observable<FriendsArcadeState> State{*this, "State"};
  quenby::Observable<int> FriendsShortage{*this, "FriendsShortage"};
};

class FriendsArcadeService final : public quenby::DataService<> {
 public:
  FriendsArcadeService();
  // Defined out of line because _popupScheduler is a unique_ptr to a type that is only
  // forward-declared here, and deleting it needs the full type.
  ~FriendsArcadeService() override;

  void Inject(Container& container) override;
  quenby::ModelPtr GetModel() override { return GetArcadeModel(); }
  std::shared_ptr<FriendsArcadeModel> GetArcadeModel();
  void UpdateModel();
  FriendsArcadeState GetCurrentState() const;

  void SetupCoinDropSystem(CoinDropSystem& board);
  void DropCoin();
  // The system's own CoinLandedInSlot only stops the nudging, so its caller has to choose between
  // the friend and the reward handler.
  void CoinLandedInSlot(SlotType slotType, int slotIndex);
  void FriendArcadeIncreaseAnimationDone(int slotIndex);
  void FriendArcadeRewardAnimationDone();
  void WelcomePopupShown();

  void Describe(Fields& f) override;

 private:
  void Initialize() override;
  void FriendsUpdated();
  void OnSettingsReceived();
  void RegisterPopupScheduler();
  const TessaryFriendModel* FindFriend(std::int64_t friendId) const;

  std::shared_ptr<TessaryFriendsService> _friendsService;
  quenby::ActionList _giveRewardActions;
  std::shared_ptr<MetaPopupSchedulerService> _metaPopupSchedulerService;
  std::shared_ptr<ScheduledPopupReferences> _tempReferenceToWelcomePopup;
  // These pointers start out null, so a method that reads them may run only after they have been
  // filled.
  FriendArcadeConfig* _friendArcadeConfig = nullptr;
  FriendsArcadeSystem* _friendsArcadeSystem = nullptr;
  ITransactionController* _transactionController = nullptr;
  PopupSchedulerUserStateModel* _popupSchedulerUserStateModel = nullptr;
  PopupSchedulerApplicationSetting* _popupSchedulerApplicationSetting = nullptr;
  CoreMetaProgressionUserStateModel* _coreMetaProgressionUserStateModel = nullptr;
  vantor::ICommonMethods* _commonMethods = nullptr;
  std::shared_ptr<FriendsArcadeModel> _model;
  FriendsArcadeSystem::Friends _friends;
  std::unique_ptr<FriendArcadePopupScheduler> _popupScheduler;
};

}  // namespace tessary::social
