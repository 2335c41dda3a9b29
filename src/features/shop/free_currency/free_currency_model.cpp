/*
 * Keeps one receive-only transaction for the gift, and sets the refill time in the user state
 * against the server clock to decide whether a claim is open. SetupTransaction has to run before
 * an item is taken, because the item carries the transaction prepared there. A granted claim moves
 * the refill time forward before its payment has answered, and the item's copy of the earlier time
 * is what a failed payment puts back.
 */
#include "features/shop/free_currency/free_currency_model.h"

#include "app/shell/currencies/currency_models.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/shell/user_state/user_state_controller.h"
#include "app/ui/common/report_failure.h"

namespace tessary::shop {

const CurrencyModelAmountPair& FreeCurrencyModel::FreeCurrencyItem::Gift() const {
  const CurrencyModelAmounts& gifts = Transaction->CurrenciesToReceive();
  // SetupTransaction builds a transaction even when the setting has no product, so a missing gift
  // is caught here, when the amount or the counter is first asked for.
  if (gifts.empty() || !gifts.front().CurrencyModel)
    throw std::runtime_error("FreeCurrencyConfig names no currency as its FreeProduct");
  return gifts.front();
}

FreeCurrencyModel::FreeCurrencyModel(UserStateController& userStateController,
                                     MetaProgressionUserStateModel& userStateModel,
                                     FreeCurrencyApplicationSetting& freeCurrencyApplicationSetting,
                                     ITransactionController& transactionsController)
    : _userStateController(userStateController),
      _userStateModel(userStateModel),
      _freeCurrencyApplicationSetting(freeCurrencyApplicationSetting),
      _transactionsController(transactionsController) {}

void FreeCurrencyModel::SetupTransaction() {
  TransactionResourceKeys::Pairs gifts;
  if (const auto& product = _freeCurrencyApplicationSetting.GetFreeProduct())
    gifts.push_back(*product);
  _freeCurrencyTransaction =
      TransactionResourceKeys::Receive({"meta_collect_free"}, std::move(gifts));
  if (!_transactionsController.PredictTransaction(_freeCurrencyTransaction).Success)
    ReportFailure("Free currency prediction unsuccessful", this);
}

FreeCurrencyModel::FreeCurrencyItem FreeCurrencyModel::GetNextFreeCurrencyItem() const {
  return {_freeCurrencyTransaction, GetFreeCurrencyRefreshTime()};
}

DateTime FreeCurrencyModel::GetFreeCurrencyRefreshTime() const {
  return _userStateModel.RefillTime();
}

bool FreeCurrencyModel::IsAvailable() const {
  return TimeUtility::GetCurrentServerTime() >= GetFreeCurrencyRefreshTime();
}

bool FreeCurrencyModel::HandleTransaction(const FreeCurrencyItem& item,
                                          std::function<void()> paid) {
  const bool granted = _transactionsController.PredictTransaction(item.Transaction).Success;
  if (granted) {
    // Held before the payment starts, or the counter could show the new amount while the gift is
    // still flying towards it.
    item.Gift().CurrencyModel->AllowVisualCurrencyUpdate(false);
    const Task<TransactionResult> payment =
        _transactionsController.HandleTransactionAsync(item.Transaction);
    // Comes before the callback is attached, so that TakeBack runs after it and the restored time
    // is not overwritten.
    UpdateFreeCurrencyTimer();
    OnFreeCurrencyGiven.Raise();
    // The item is captured by value because its RefreshTime dates from before the claim, while the
    // user state already holds the next one.
    payment.Then(*this, [this, item, paid = std::move(paid)](const TransactionResult& result) {
      if (!result.Success) {
        TakeBack(item);
      } else if (paid) {
        paid();
      }
    });
  }
  // Raised after a refused prediction too, so that a view redraws from the current state either
  // way.
  OnTransactionDone.Raise();
  return granted;
}

void FreeCurrencyModel::TakeBack(const FreeCurrencyItem& item) {
  SetRefillTime(item.RefreshTime);
  item.Gift().CurrencyModel->AllowVisualCurrencyUpdate(true);
  OnTransactionDone.Raise();
}

void FreeCurrencyModel::UpdateFreeCurrencyTimer() {
  // Counted from the moment of the claim, not from the old refill time: with 240 minutes, a gift
  // ready at 09:00 but claimed at 12:00 comes back at 16:00.
  const auto minutes = static_cast<double>(_freeCurrencyApplicationSetting.GetRefreshInMinutes());
  SetRefillTime(TimeUtility::GetCurrentServerTime().AddMinutes(minutes));
}

void FreeCurrencyModel::SetRefillTime(DateTime time) {
  _userStateModel.SetFreeCurrencyRefillTime(time);
  _userStateController.WritePlayerUserState(_userStateModel, true);
}

}  // namespace tessary::shop
