// What hints and swaps share: a use takes a free one of this game, else a unit from the wallet,
// else gems at a price that rises with each purchase.
#pragma once

#include <string_view>

#include "puzzle/model/addons/board_addons.h"
#include "puzzle/model/game/game_state_controller.h"
#include "puzzle/view/power_ups/core_power_up_button_view.h"

namespace tessary {
class ICurrencyPackShop;
class IEconomyTracking;
class ITransactionController;
class TessaryQuestObjectiveTrackerSystem;
class TessaryWalletWrapper;
}  // namespace tessary

namespace tessary::puzzle {

class CorePriceController;
class GemPayments;
class PowerUpDefinitionSource;
class PuzzleFeedback;

// What every power-up works with.
struct PowerUpServices {
  PowerUpServices(GameState& state, GameStateController& game, const CoreGameConfig& config,
                  BoardAddons& addons, const CorePriceController& prices,
                  const PowerUpDefinitionSource& definitions, TessaryWalletWrapper& wallet,
                  ITransactionController& transactions, GemPayments& gems, PuzzleFeedback& feedback,
                  ICurrencyPackShop* packShop, TessaryQuestObjectiveTrackerSystem* objectives,
                  IEconomyTracking* economyTracking)
      : State(state),
        Game(game),
        Config(config),
        Addons(addons),
        Prices(prices),
        Definitions(definitions),
        Wallet(wallet),
        Transactions(transactions),
        Gems(gems),
        Feedback(feedback),
        PackShop(packShop),
        Objectives(objectives),
        EconomyTracking(economyTracking) {}

  GameState& State;
  GameStateController& Game;
  const CoreGameConfig& Config;
  BoardAddons& Addons;
  const CorePriceController& Prices;
  const PowerUpDefinitionSource& Definitions;
  TessaryWalletWrapper& Wallet;
  ITransactionController& Transactions;
  GemPayments& Gems;
  PuzzleFeedback& Feedback;
  ICurrencyPackShop* PackShop;
  TessaryQuestObjectiveTrackerSystem* Objectives;
  // Absent where the game runs without analytics.
  IEconomyTracking* EconomyTracking;
};

// What tells one power-up from the other.
struct PowerUpKind {
  const char* CurrencyId;
  const char* FreeTrackingReason;
  const char* ResourceTrackingReason;
  const char* PackTrackingReason;
  const char* Objective;
  PowerUpButtonType ButtonType;
  int GameState::* FreeUses;
  int GameState::* PaidUses;
  int GameState::* PaidUsesInTurn;
  void (GameState::*CountPaidUse)();
};

class CorePowerUpButtonController : public Owner {
 public:
  // Any number of views may follow the one model.
  void InitButtonView(CorePowerUpButtonView& view) const { view.Init(_model); }
  void Click();

  // Both show the price as it stands now.
  void SetInteractable(bool interactable) {
    _model.SetCost(GetCost());
    _model.SetInteractable(interactable);
  }
  // A power-up without settings stays hidden.
  void SetVisible(bool visible) {
    _model.SetCost(GetCost());
    _model.SetVisible(visible && _settings);
  }
  // Reads the free uses, the inventory and the price anew.
  void UpdateCost();

  Event<> OnClick;
  Event<> OnActionPerformed;

 protected:
  // `settings` may be null.
  CorePowerUpButtonController(const PowerUpServices& services, const PowerUpKind& kind,
                              const PowerUpSettings* settings, CorePowerUpButtonView& view);

  virtual bool CanUse() const = 0;
  virtual void ConsumeFreeUse() = 0;
  // The use has been paid for and counted.
  virtual void PerformAction() = 0;

  const PowerUpServices _services;

 private:
  int GetCost() const;
  std::string GetNameOfCurrency() const;
  bool TryPay();
  bool PayWithInventory();
  bool PayWithGems();
  void ShowMiniShop();
  void UpdateAddonIcon();

  const PowerUpKind _kind;
  const PowerUpSettings* _settings;
  Handle<CorePowerUpButtonView> _view;
  CorePowerUpButtonModel _model;
};

}  // namespace tessary::puzzle
