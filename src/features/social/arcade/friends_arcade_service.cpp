/*
 * Stands between the arcade's screens and FriendsArcadeSystem: calls go on to the system, and the
 * one shared FriendsArcadeModel is then refreshed from it. A round runs through
 * SetupCoinDropSystem, DropCoin and CoinLandedInSlot, and for a friend slot ends with
 * FriendArcadeIncreaseAnimationDone. The friend list is a local copy, renewed when friends change
 * and when a board opens. The service also registers the arcade's popup scheduler once the
 * settings name a popup.
 */
#include "features/social/arcade/friends_arcade_service.h"

#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "backend/services/settings/common_methods.h"
#include "features/social/arcade/friend_arcade_config.h"
#include "features/social/arcade/friend_arcade_popup_scheduler.h"
#include "features/social/arcade/scheduled_popup_references.h"
#include "foundation/logging/cdebug.h"
#include "foundation/logging/report_error.h"
#include "platform/core/random/random.h"

namespace tessary::social {

FriendsArcadeService::FriendsArcadeService() = default;
// Defaulted here, where FriendArcadePopupScheduler is a complete type, which deleting it through a
// unique_ptr needs.
FriendsArcadeService::~FriendsArcadeService() = default;

void FriendsArcadeService::Describe(Fields& f) {
  f("FriendsService", _friendsService)("GiveRewardActions", _giveRewardActions);
  f("MetaPopupSchedulerService", _metaPopupSchedulerService);
  f("TempReferenceToWelcomePopup", _tempReferenceToWelcomePopup);
}

// Must run before Initialize, which uses the config and the common methods without a null check.
void FriendsArcadeService::Inject(Container& container) {
  container.Fill(_friendArcadeConfig, _friendsArcadeSystem, _transactionController,
                 _popupSchedulerUserStateModel, _popupSchedulerApplicationSetting,
                 _coreMetaProgressionUserStateModel, _commonMethods);
}

void FriendsArcadeService::Initialize() {
  RegisterPopupScheduler();
  if (!_friendsService) return;
  // Unsubscribing first leaves a single subscription however often Initialize runs.
  _friendsService->OnFriendsUpdated.Unsubscribe(*this);
  _friendsService->OnFriendsUpdated.Subscribe(*this, [this] { FriendsUpdated(); });
  // The friends' cache answers nothing until their model exists: make it now, so that the list
  // has arrived by the time the arcade opens.
  _friendsService->GetFriendListModel();
}

// Hands out the same model object each time, made on first use and refreshed before it is
// returned.
std::shared_ptr<FriendsArcadeModel> FriendsArcadeService::GetArcadeModel() {
  if (!_model) _model = std::make_shared<FriendsArcadeModel>();
  UpdateModel();
  return _model;
}

FriendsArcadeState FriendsArcadeService::GetCurrentState() const {
  // The shortage is tested first and wins: with a minimum of three and two friends the answer is
  // NotEnoughFriends even after the day's play.
  if (static_cast<int>(_friends.size()) < _friendArcadeConfig->Settings().MinimumFriends)
    return FriendsArcadeState::NotEnoughFriends;
  if (_friendsArcadeSystem->HasPlayedInCurrentTimeFrame()) return FriendsArcadeState::AlreadyPlayed;
  return FriendsArcadeState::Open;
}

void FriendsArcadeService::UpdateModel() {
  if (!_model) return;
  // Only AlreadyPlayed is written here. The other states are set when a board is opened, so a
  // refresh does not switch an open board between them.
  if (GetCurrentState() == FriendsArcadeState::AlreadyPlayed)
    _model->State = FriendsArcadeState::AlreadyPlayed;
  const bool played = _friendsArcadeSystem->HasPlayedInCurrentTimeFrame();
  _model->BadgeEnabled = _friendsArcadeSystem->IsEnabled() && !played;
  _model->WelcomePopupShown = _friendsArcadeSystem->WelcomePopupShown();
  _model->HasPlayedInCurrentTimeFrame = played;
  // Marks the start as local time before it becomes an offset time.
  _model->NextTimeFrameStart =
      DateTimeOffset(_friendsArcadeSystem->GetNextTimeFrameStart().WithKind(DateTimeKind::Local));
  // Goes below zero with friends to spare: a minimum of 3 with 5 friends gives -2, so zero or less
  // means no shortage.
  _model->FriendsShortage =
      _friendArcadeConfig->Settings().MinimumFriends - static_cast<int>(_friends.size());
}

void FriendsArcadeService::SetupCoinDropSystem(CoinDropSystem& board) {
  // The list comes first because GetCurrentState counts it, and ViewOpened then receives the same
  // list and state.
  if (_friendsService) _friends = _friendsService->GetFriends(quenby::FetchPolicy::CacheOnly);
  GetArcadeModel()->State = GetCurrentState();
  _friendsArcadeSystem->ViewOpened(board, _friends, _model->State());
  UpdateModel();
}

void FriendsArcadeService::DropCoin() {
  // Stays true until CoinLandedInSlot clears it.
  GetArcadeModel()->CoinIsDropping = true;
  _friendsArcadeSystem->DropCoin();
  UpdateModel();
}

// An unknown id is reported and replaced by a random friend; the result is null only if the list
// is empty or holds a null. The pointer is borrowed from the list, so use it before the next
// refresh.
const TessaryFriendModel* FriendsArcadeService::FindFriend(std::int64_t friendId) const {
  for (const auto& friendModel : _friends) {
    if (friendModel->UserId() == friendId) return friendModel.get();
  }
  ReportError("Friend not found when coin landed on it. replacing with random friend");
  return _friends.empty() ? nullptr : Random::Shared().Pick(_friends).get();
}

void FriendsArcadeService::CoinLandedInSlot(SlotType /*slotType*/, int slotIndex) {
  // The system's own slot decides between friend and reward; the type passed in is ignored.
  const auto slot = _friendsArcadeSystem->GetSlot(slotIndex);
  if (!slot) {
    CDebug::LogError("Slot not found", this);
    return;
  }
  auto screen = std::make_shared<FriendArcadeRewardScreenModel>();
  if (slot->SlotType() == SlotType::Friend) {
    auto shown = std::make_shared<FriendArcadeRewardFriendModel>();
    if (const TessaryFriendModel* friendModel = FindFriend(slot->FriendId())) {
      shown->Name = friendModel->DisplayName();
      shown->Avatar = friendModel->ProfileImage();
    }
    // A friend slot pays nothing here. The system hears of the friend landing only when the
    // increase animation is done.
    shown->RewardIncrease = _friendsArcadeSystem->GetRewardIncrease();
    screen->Friend = shown;
    screen->IsReward = false;
  } else {
    auto reward = std::make_shared<widgets::GiveRewardsModel>();
    reward->RewardType = _friendsArcadeSystem->GetRewardCurrencyId();
    // Read before the payout call below, so the screen shows the amount as it stood when the coin
    // landed.
    reward->RewardAmount = _friendsArcadeSystem->GetCurrentRewardAmount();
    // Paid here, with the stamp, so the screen only shows it.
    _friendsArcadeSystem->CoinLandedInRewardSlot(*_transactionController);
    screen->Reward = reward;
    screen->IsReward = true;
  }
  screen->SlotIndex = slotIndex;
  GetArcadeModel()->FriendArcadeRewardScreenModel = screen;
  // Raised after the screen model is in place, so an observer of this flag finds the content
  // ready. The model exists by now, as GetArcadeModel has just made or returned it.
  _model->DisplayRewardScreen = true;
  // Each action starts with a new scene object as its context and is not awaited, so the actions
  // may overlap and the steps below do not wait for them.
  for (const auto& action : _giveRewardActions) {
    quenby::FunctorUtils::ExecuteActions({action}, {SceneObject::Create("GiveRewardAction")})
        .Forget();
  }
  _friendsArcadeSystem->CoinLandedInSlot(slot->SlotType(), slotIndex);
  _model->CoinIsDropping = false;
  UpdateModel();
}

void FriendsArcadeService::FriendArcadeIncreaseAnimationDone(int slotIndex) {
  _friendsArcadeSystem->CoinLandedInFriendSlot(slotIndex);
  UpdateModel();
}

// The reward was already paid in CoinLandedInSlot, so only the model needs refreshing.
void FriendsArcadeService::FriendArcadeRewardAnimationDone() { UpdateModel(); }

void FriendsArcadeService::WelcomePopupShown() {
  _friendsArcadeSystem->SetWelcomePopupShown();
  UpdateModel();
}

void FriendsArcadeService::FriendsUpdated() {
  // Renews the list alone; the model's shortage follows at the next UpdateModel.
  if (_friendsService) _friends = _friendsService->GetFriends(quenby::FetchPolicy::CacheOnly);
}

void FriendsArcadeService::OnSettingsReceived() { RegisterPopupScheduler(); }

void FriendsArcadeService::RegisterPopupScheduler() {
  const ScheduledPopup& popup = _friendArcadeConfig->Settings().ScheduledPopupData;
  // Without a popup id there is nothing to schedule yet, so the service waits for a settings
  // update and tries again. Unsubscribing first keeps repeated tries from piling up subscriptions.
  if (popup.Id.empty()) {
    _commonMethods->OnSettingsUpdated.Unsubscribe(*this);
    _commonMethods->OnSettingsUpdated.Subscribe(*this,
                                                [this](const auto&) { OnSettingsReceived(); });
    return;
  }
  _commonMethods->OnSettingsUpdated.Unsubscribe(*this);
  // An existing scheduler ends the call here, so it is not registered twice.
  if (_popupScheduler || !_metaPopupSchedulerService || !_tempReferenceToWelcomePopup) return;
  // The layer is left empty on purpose: FriendArcadePopupScheduler fills it from the same
  // reference when its data is asked for. This service keeps ownership and registers the scheduler
  // by reference.
  _popupScheduler = std::make_unique<FriendArcadePopupScheduler>(
      popup, quenby::ScheduledPopupData{{}, _tempReferenceToWelcomePopup->ScreenIdentity()},
      *_popupSchedulerUserStateModel, *_popupSchedulerApplicationSetting,
      *_coreMetaProgressionUserStateModel, *_friendsArcadeSystem, _tempReferenceToWelcomePopup);
  _metaPopupSchedulerService->RegisterPopupScheduler(*_popupScheduler);
}

}  // namespace tessary::social
