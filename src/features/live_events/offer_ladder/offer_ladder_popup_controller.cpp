#include "features/live_events/offer_ladder/offer_ladder_popup_controller.h"

#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/currencies/currency_models.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/transactions/transaction_product.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "economy/currencies/currency_api.h"
#include "features/live_events/offer_ladder/offer_ladder_views.h"
#include "features/shop/popups/not_enough_currency_popup.h"
#include "features/shop/popups/shop_popup_controller.h"
#include "foundation/logging/cdebug.h"

namespace tessary {
namespace {

constexpr std::string_view kEconomyReason = "offer_ladder";

bool IsRealMoney(const ITransaction& transaction) {
  const auto* product = dynamic_cast<const IProductTransaction*>(&transaction);
  return product && product->Product().AsRealMoney() != nullptr;
}

}  // namespace

OfferLadderPopupController::OfferLadderPopupController(
    UIFlowController& flowController, device::AudioCenterController& audioCenterController,
    TopBarController& topBarController, shop::ShopPopupController& shopPopupController,
    shop::NotEnoughCurrencyPopupController& notEnoughCurrencyPopupController,
    ITransactionController& transactionController, economy::IPurchasingApi& purchasingApi,
    TessaryQuestObjectiveTrackerSystem& objectiveTracker)
    : NavigationLayerController(flowController, audioCenterController),
      _topBarController(topBarController),
      _transactionController(transactionController),
      _purchasingApi(purchasingApi),
      _shopPopupController(shopPopupController),
      _notEnoughCurrencyPopupController(notEnoughCurrencyPopupController),
      _objectiveTracker(objectiveTracker) {}

OfferLadderPopupController& OfferLadderPopupController::Setup(std::any parameter) {
  const auto* data = std::any_cast<GameEventPopupDataPtr>(&parameter);
  _viewData = data ? *data : nullptr;
  return *this;
}

void OfferLadderPopupController::Dispose() {
  _purchaseClicks.Cancel();
  NavigationLayerController::Dispose();
}

std::vector<TransactionPtr> OfferLadderPopupController::CreateOffers() {
  std::vector<TransactionPtr> offers;
  if (!_viewData || !_viewData->ApplicationSettings) return offers;
  for (const RewardLadderStep& step : _viewData->ApplicationSettings->RewardLadder.Steps) {
    if (step.RewardKeys.empty()) continue;
    TransactionPtr transaction =
        TransactionProduct::Create({.EconomyEngagementReason = std::string(kEconomyReason)},
                                   _purchasingApi.GetProductByName(step.RewardKeys.front().Key), 1);
    _transactionController.ValidateTransaction(transaction);
    offers.push_back(std::move(transaction));
  }
  return offers;
}

void OfferLadderPopupController::ViewWillShow() {
  auto& view = View<OfferLadderPopupView>();
  view.SetViewData(_viewData);
  try {
    view.SetupOffers(CreateOffers());
  } catch (const std::exception& failure) {
    CDebug::LogError(std::string("The offer ladder cannot show its steps: ") + failure.what());
  }
  AttachPurchase();
  _topBarController.SetVisible(false);
}

void OfferLadderPopupController::ViewWillHide() {
  DetachPurchase();
  _topBarController.SetVisible(true);
}

// A popup that stood over this one, such as the coins' one, shows the top bar as it closes.
void OfferLadderPopupController::ResumeView() {
  NavigationLayerController::ResumeView();
  _topBarController.SetVisible(false);
}

void OfferLadderPopupController::AttachPurchase() {
  _purchaseClicks.Cancel();
  if (!IsViewValid()) return;
  _purchaseClicks = View<OfferLadderPopupView>().OnPurchaseButtonClicked.Subscribe(
      *this, &OfferLadderPopupController::PurchaseOffer);
}

void OfferLadderPopupController::DetachPurchase() { _purchaseClicks.Cancel(); }

void OfferLadderPopupController::LockClose(bool locked) {
  if (IsViewValid()) View<OfferLadderPopupView>().LockCloseButton(locked);
}

void OfferLadderPopupController::Restore() {
  LockClose(false);
  AttachPurchase();
}

// The step and its store are one frame's work with the payment's start.
void OfferLadderPopupController::StoreClaimedStep(int change) {
  if (!_viewData || !_viewData->PlayerState) return;
  _viewData->PlayerState->ClaimedStep += change;
  OnUpdatePlayerState.Raise(_viewData->HappeningData, _viewData->PlayerState);
}

void OfferLadderPopupController::PurchaseOffer(const TransactionPtr& transaction) {
  // No second purchase while this one runs.
  DetachPurchase();
  LockClose(true);
  Purchase(transaction).Forget();
}

Task<> OfferLadderPopupController::Purchase(TransactionPtr transaction) {
  const bool realMoney = IsRealMoney(*transaction);
  // A store product spends no currency either, and is never free.
  const bool free = !realMoney && transaction->CurrenciesToSpend().empty();
  const TransactionResult prediction = _transactionController.PredictTransaction(transaction);
  if (!prediction.Success && !free) {
    co_await NotEnoughCurrencyFlow(transaction);
    Restore();
    co_return;
  }
  // Paid in currencies, the step is bought on its prediction and its claim shows at once; a store
  // step waits for the store's answer. Either way the next step can be bought only once this
  // payment is answered, so that a refusal finds the ladder where it left it.
  const auto refused = std::make_shared<bool>(false);
  bool advanced = false;
  bool failed = false;
  Task<> claim = Task<>::Resolved();
  const TransactionResult actual = co_await _transactionController.HandleTransactionAsync(
      transaction, *this,
      {.OnPredictedResult =
           [&](const TransactionResult& result) {
             if (!result.Success || realMoney) return;
             advanced = true;
             StoreClaimedStep(1);
             claim = OfferPurchased(refused);
           },
       .OnError = [&failed](std::exception_ptr) { failed = true; }});
  const bool paid = actual.Success && !failed;
  if (!advanced) {
    if (paid) {
      StoreClaimedStep(1);
      claim = OfferPurchased(refused);
    }
  } else if (!paid) {
    // The payment behind a step bought on its prediction failed: the step is not lost, but
    // offered again, once its claim has stopped where it stood.
    CDebug::LogError("An offer ladder step was not paid; it is offered again");
    *refused = true;
    StoreClaimedStep(-1);
  }
  // A free step counts for the quests once its payment has gone through.
  if (paid && free) _objectiveTracker.UpdateObjective("claim_hidden_gems", 1);
  co_await claim;
  if (*refused && IsViewValid()) View<OfferLadderPopupView>().SetupOffers(CreateOffers());
  // After an error nothing more is bought from this showing of the popup: it can only be closed,
  // and its steps are offered again when it next opens.
  if (failed) {
    LockClose(false);
  } else {
    Restore();
  }
}

Task<> OfferLadderPopupController::NotEnoughCurrencyFlow(TransactionPtr transaction) {
  const CurrencyModelAmounts& spend = transaction->CurrenciesToSpend();
  if (spend.empty() || !spend.front().CurrencyModel) co_return;
  const std::string& currency = spend.front().CurrencyModel->GetCurrencyId();
  if (currency == "Coin") {
    co_await _notEnoughCurrencyPopupController
        .Setup({.CostCurrency = _notEnoughCurrencyPopupController.CurrencyApi().Get(currency)})
        .AddToFlow();
  } else if (currency == "Gem") {
    co_await _shopPopupController.AddToFlow();
  }
}

Task<> OfferLadderPopupController::OfferPurchased(std::shared_ptr<const bool> refused) {
  if (!IsViewValid()) co_return;
  co_await View<OfferLadderPopupView>().ClaimOffer();
  // A step refused while its rewards flew does not move on.
  if (*refused || !IsViewValid()) co_return;
  co_await View<OfferLadderPopupView>().RefreshOffers();
}

}  // namespace tessary
