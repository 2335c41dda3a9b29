/*
 * Runs the reward popup from set-up to closing. Setup prepares the transaction, ViewWillShow hands
 * its currencies and the box to the view, and Conduct then shows the rewards, pays them, waits for
 * the claim and closes the popup. Hiding the view cancels the ceremony.
 */
#include "app/ui/rewards/reward_popup_controller.h"

#include <utility>

#include "app/shell/transactions/currency_transactions.h"
#include "app/ui/common/report_failure.h"
#include "app/ui/rewards/reward_popup_view.h"

namespace tessary {

RewardPopupController& RewardPopupController::Setup(RewardPopupData data) {
  _data = std::move(data);
  _transaction = TransactionResourceKeys::Receive({_data.EconomyReason}, _data.Rewards);
  // This turns the keys into the currencies that the items show.
  _transactionController.ValidateTransaction(_transaction);
  return *this;
}

void RewardPopupController::ViewWillShow() {
  // Conduct takes the transaction away, so a second showing without a new Setup stops here.
  if (!_transaction) throw std::logic_error("The reward popup needs a Setup for each showing");
  View<RewardPopupView>().Setup(_transaction->CurrenciesToReceive(), _data.RewardBox,
                                AudioCenterController);
  Conduct(_ceremony.Restart()).Forget();
}

Task<> RewardPopupController::Conduct(CancellationToken token) {
  // Taken, so that no later showing can pay the same rewards again.
  RewardPopupData data = std::exchange(_data, {});
  TransactionPtr transaction = std::exchange(_transaction, {});
  const Handle<RewardPopupView> view = View<RewardPopupView>();

  // The wait is set up before the display starts, so that an early event is not missed.
  const Task<> displayed = view->OnRewardDisplayed.Next(*view);
  view->DisplayRewards().Forget();
  view->SetBackgroundState(true).Forget();
  co_await WithCancellation(displayed, token);

  // Listening begins before the payment, so a claim made while it is being handled still counts.
  const Task<> claimed = view->OnClaimRewards.Next(*view);
  Pay(std::move(data), std::move(transaction));
  co_await WithCancellation(claimed, token);

  co_await WithCancellation(view->ClaimRewards(), token);
  view->HideRewardBox();
  co_await WithCancellation(view->SetBackgroundState(false), token);
  // Even if another layer has opened above it: nothing is left here for the player to close.
  ForceCloseView();
}

void RewardPopupController::Pay(RewardPopupData data, TransactionPtr transaction) {
  // The callback is moved into this function, which the result handler copies, so it outlives Pay.
  // An exception from the caller is reported here and does not keep a failed payment from being
  // reported below.
  const auto tellCaller = [callback = std::move(data.OnTransactionResult)](bool paid) {
    try {
      if (callback) callback(paid);
    } catch (const std::exception& failure) {
      ReportFailure(failure.what());
    }
  };
  // The caller is told of success at once, and the prepared transaction is dropped unused.
  if (data.SkipTransaction) return tellCaller(true);
  _transactionController.HandleTransaction(
      std::move(transaction), *this,
      {.OnPredictedResult = [this, tellCaller](const TransactionResult& result) {
        tellCaller(result.Success);
        if (!result.Success) ReportFailure("Unable to claim rewards.", this);
      }});
}

}  // namespace tessary
