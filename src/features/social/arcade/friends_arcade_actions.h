// The actions through which the arcade's screens drive its service: open the board, drop the coin,
// report a landing, and hear that a landing's animation is over.
#pragma once

#include <memory>

#include "framework/quenby/actions/action.h"
#include "framework/quenby/ports/value_component.h"

namespace tessary::social {

class CoinDropSystem;
class FriendsArcadeService;

// The base of the actions that hold the arcade's service; without one they use the default file.
class FriendsArcadeAction : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 protected:
  FriendsArcadeService& Service() const;

 private:
  std::shared_ptr<FriendsArcadeService> _service;
};

class SetupFriendArcadeAction final : public FriendsArcadeAction {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<CoinDropSystem> _coinDropSystem;
};

// Takes its service as its one setting, and has no default: a screen must name it.
class DropCoinAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override { f("FriendsArcadeService", _service); }

 private:
  Task<> Execute(quenby::Context context) override;

  std::shared_ptr<FriendsArcadeService> _service;
};

// Reports the slot two seconds after the coin entered it, when it has come to rest.
class CoinLandedInSlotAction final : public FriendsArcadeAction {
 public:
  static constexpr Seconds kSettleTime = 2s;

  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<quenby::ValueComponent> _slotType;
  Handle<quenby::ValueComponent> _slotIndex;
};

class FriendArcadeIncreaseAnimationDoneAction final : public FriendsArcadeAction {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<quenby::ValueComponent> _slotIndex;
};

class FriendArcadeRewardAnimationDoneAction final : public FriendsArcadeAction {
  Task<> Execute(quenby::Context context) override;
};

class WelcomePopupShownAction final : public FriendsArcadeAction {
  Task<> Execute(quenby::Context context) override;
};

// Runs its actions one after another, each awaited.
class ShowArcadeRewardAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override {
    quenby::ControllerAction<>::Describe(f);
    f("Actions", _actions);
  }

 private:
  Task<> Execute(quenby::Context context) override;

  quenby::ActionList _actions;
};

}  // namespace tessary::social
