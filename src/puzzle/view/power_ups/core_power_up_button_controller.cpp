/*
 * Turns a click on a power-up button into a paid use. `Click` checks the turn and `CanUse`,
 * `TryPay` takes the payment that the model's price type names, and the subclass then performs the
 * action. The model sits between the game and the views: `UpdateCost` copies free uses, inventory
 * and price into it, and payment is chosen from those copies. They must therefore be refreshed
 * whenever the counters behind them change.
 */
#include "puzzle/view/power_ups/core_power_up_button_controller.h"

#include "app/meta/quests/quest_objective_tracker.h"
#include "app/meta/shop/currency_pack_shop.h"
#include "app/meta/tracking/game_tracking.h"
#include "app/shell/currencies/currency_extensions.h"
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/transactions/currency_transactions.h"
#include "puzzle/model/contract/core_price_controller.h"
#include "puzzle/view/power_ups/power_up_definition.h"
#include "puzzle/view/turn/gem_payments.h"

namespace tessary::puzzle {

CorePowerUpButtonController::CorePowerUpButtonController(const PowerUpServices& services,
                                                         const PowerUpKind& kind,
                                                         const PowerUpSettings* settings,
                                                         CorePowerUpButtonView& view)
    : _services(services),
      _kind(kind),
      _settings(settings),
      _view(view),
      _model([this] { Click(); }, services.Config.SwapsAndHintsPacksOfThree) {
  SetVisible(true);
  UpdateCost();
  // The model is filled before the view is attached, so the view starts from real values.
  InitButtonView(view);
  UpdateAddonIcon();
  services.Addons.OnUpdated.Subscribe(*this, [this] { UpdateAddonIcon(); });
  // The wallet may have no entry for this currency; the inventory then counts as zero and there is
  // nothing to follow.
  if (const auto* held = services.Wallet.GetCurrencyInstance(kind.CurrencyId)) {
    // Units gained or spent elsewhere, such as a pack just bought, reach the button without a call
    // to `UpdateCost`.
    held->AmountChanged.Subscribe(*this,
                                  [this](std::int64_t units) { _model.SetInventory(units); });
  }
}

void CorePowerUpButtonController::Click() {
  // Raised for every click, even one that leads to no use; `OnActionPerformed` is the event for a
  // completed one.
  OnClick.Raise();
  // The button can still be hit while it slides away at the end of the turn.
  if (!_services.Game.IsToMove(PlayerType::Local) || !CanUse() || !TryPay()) return;
  PerformAction();
  // Paying has changed the counters, so the next price and price type are read before listeners
  // hear of the use.
  UpdateCost();
  OnActionPerformed.Raise();
  if (_services.Objectives) _services.Objectives->UpdateObjective(_kind.Objective, 1);
}

void CorePowerUpButtonController::UpdateCost() {
  const auto* held = _services.Wallet.GetCurrencyInstance(_kind.CurrencyId);
  // `_kind` holds pointers to members of `GameState`, so the same code reads the hint's counters
  // or the swap's.
  _model.SetFreeUses(_services.State.*_kind.FreeUses);
  _model.SetInventory(held ? held->Amount() : 0);
  _model.SetCost(GetCost());
}

int CorePowerUpButtonController::GetCost() const {
  if (!_settings) return 0;
  const GameState& state = _services.State;
  // The price depends on the paid uses of the whole game and of this turn; free uses and wallet
  // units do not go through `CountPaidUse`.
  return _services.Prices.GetMultipliedPrice(
      _settings->GetPrice(state.*_kind.PaidUses, state.*_kind.PaidUsesInTurn));
}

std::string CorePowerUpButtonController::GetNameOfCurrency() const {
  return _services.Definitions.GetPowerUpDefinition(_kind.CurrencyId).LocalizationKey.Key;
}

bool CorePowerUpButtonController::TryPay() {
  // Without settings nothing can be paid for. This also guards `ShowMiniShop`, which reads
  // `_settings` without a check of its own.
  if (!_settings) return false;
  // Free uses go first, then the wallet. With 1 free use and 2 units, the first use is `Free`, the
  // next two are `Product`, and the fourth is `Cost`, or `None` if sold in packs.
  switch (_model.PriceType()) {
    case PowerUpPriceType::Free:
      if (_services.EconomyTracking)
        _services.EconomyTracking->TrackEconomyPrecursor(_kind.FreeTrackingReason, std::nullopt);
      ConsumeFreeUse();
      return true;
    case PowerUpPriceType::Product:
      return PayWithInventory();
    case PowerUpPriceType::Cost:
      return PayWithGems();
    case PowerUpPriceType::None:
      // Opening the shop is not a payment: the click ends here, and the player must press again
      // after buying.
      ShowMiniShop();
      break;
  }
  return false;
}

bool CorePowerUpButtonController::PayWithInventory() {
  const TransactionPtr payment =
      TransactionResourceKeys::Spend({_kind.ResourceTrackingReason}, {{_kind.CurrencyId, 1}});
  // Tried out first, so a spend that would fail is never handled and the use is called off.
  if (!_services.Transactions.PredictTransaction(payment).Success) return false;
  _services.Transactions.HandleTransaction(payment);
  return true;
}

bool CorePowerUpButtonController::PayWithGems() {
  const TransactionTrackingData purchase{.EconomyEngagementReason = _kind.ResourceTrackingReason,
                                         .AdditionalReceivedUnits = {{GetNameOfCurrency(), 1}}};
  // Charges the price held by the model, which is the one given to the views. The use is counted
  // only after the payment succeeds, so a failed attempt does not raise the price.
  if (!_services.Gems.TryPay(static_cast<int>(_model.Cost()), purchase)) {
    _services.Gems.OpenShop().Forget();
    return false;
  }
  (_services.State.*_kind.CountPaidUse)();
  return true;
}

void CorePowerUpButtonController::ShowMiniShop() {
  const auto* held = _services.Wallet.GetCurrencyInstance(_kind.CurrencyId);
  // The shop is optional, and its icon comes from the wallet's currency, so without either nothing
  // opens.
  if (!_services.PackShop || !held) return;
  const PowerUpDefinition definition = _services.Definitions.GetPowerUpDefinition(_kind.CurrencyId);
  _services.PackShop
      ->Open({.ProductName = definition.LocalizationKey.Key,
              .ProductIcon = ICurrencyExtentions::GetIcon(&held->Currency()),
              .ProductDescription = definition.Description.Key,
              .ProductPrice = _settings->PackPrice,
              .ProductAmount = _settings->PackAmount,
              .ResourceTypeId = _kind.CurrencyId,
              .TrackingReason = _kind.PackTrackingReason})
      .Forget();
}

void CorePowerUpButtonController::UpdateAddonIcon() {
  // The icon bypasses the model and goes to the constructor's view alone; others attached through
  // `InitButtonView` do not receive it from here.
  _view->UpdateAddonIcon(_services.Addons.GetAddonSpriteForPowerUp(_kind.ButtonType));
}

}  // namespace tessary::puzzle
