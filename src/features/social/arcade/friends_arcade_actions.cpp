/*
 * Carries events from the arcade's screens to FriendsArcadeService, one service call per action.
 * In a round the set-up action opens the board, the drop action releases the coin, and the landing
 * and animation actions report what followed. ShowArcadeRewardAction stands apart and only runs a
 * nested list.
 */
#include "features/social/arcade/friends_arcade_actions.h"

#include "features/social/arcade/coin_drop_system.h"
#include "features/social/arcade/friends_arcade_service.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/core/log/log.h"

namespace tessary::social {

void FriendsArcadeAction::Describe(Fields& f) {
  quenby::ControllerAction<>::Describe(f);
  f("FriendsArcadeService", _service);
}

FriendsArcadeService& FriendsArcadeAction::Service() const {
  return _service ? *_service : quenby::DefaultService<FriendsArcadeService>();
}

void SetupFriendArcadeAction::Describe(Fields& f) {
  FriendsArcadeAction::Describe(f);
  f("CoinDropSystem", _coinDropSystem);
}

Task<> SetupFriendArcadeAction::Execute(quenby::Context) {
  // A missing board is logged and the action still ends normally, so its caller sees no failure.
  if (!_coinDropSystem) {
    Log::Error("CoinDropSystem is null");
    co_return;
  }
  Service().SetupCoinDropSystem(*_coinDropSystem);
}

Task<> DropCoinAction::Execute(quenby::Context) {
  if (!_service) {
    Log::Error("DropCoinAction has no FriendsArcadeService");
    co_return;
  }
  _service->DropCoin();
}

void CoinLandedInSlotAction::Describe(Fields& f) {
  FriendsArcadeAction::Describe(f);
  f("SlotType", _slotType)("SlotIndex", _slotIndex);
}

Task<> CoinLandedInSlotAction::Execute(quenby::Context) {
  co_await Delay(kSettleTime);
  // Both values are read after the wait, so they are what the slot holds then, not at the moment
  // of entry. Both components must be set, as neither is checked.
  const SlotType type = _slotType->GetValueAs<SlotType>();
  const int index = _slotIndex->GetValueAs<int>();
  Service().CoinLandedInSlot(type, index);
}

void FriendArcadeIncreaseAnimationDoneAction::Describe(Fields& f) {
  FriendsArcadeAction::Describe(f);
  f("SlotIndex", _slotIndex);
}

Task<> FriendArcadeIncreaseAnimationDoneAction::Execute(quenby::Context) {
  // There is no co_await here, so the service has been told before Execute returns.
  Service().FriendArcadeIncreaseAnimationDone(_slotIndex->GetValueAs<int>());
  return {};
}

Task<> FriendArcadeRewardAnimationDoneAction::Execute(quenby::Context) {
  Service().FriendArcadeRewardAnimationDone();
  return {};
}

Task<> WelcomePopupShownAction::Execute(quenby::Context) {
  Service().WelcomePopupShown();
  return {};
}

Task<> ShowArcadeRewardAction::Execute(quenby::Context context) {
  // Passing lists of one keeps the sequence in this loop: the next action starts only when the
  // previous await is over.
  for (const auto& action : _actions)
    co_await quenby::FunctorUtils::ExecuteActions({action}, context);
}

}  // namespace tessary::social
