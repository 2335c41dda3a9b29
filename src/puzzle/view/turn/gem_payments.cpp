/*
 * Spends gems in two steps, a prediction and then the transaction itself, so that a payment
 * predicted to fail is not handled at all.
 */
#include "puzzle/view/turn/gem_payments.h"

#include "app/shell/transactions/currency_transactions.h"

namespace tessary::puzzle {

bool GemPayments::TryPay(int price, TransactionTrackingData tracking) {
  const TransactionPtr payment =
      TransactionResourceKeys::Spend(std::move(tracking), {{"Gem", price}});
  if (!_transactions.PredictTransaction(payment).Success) return false;
  _transactions.HandleTransaction(payment);
  return true;
}

// Without a shop the task is already finished, so a caller that awaits it goes straight on.
Task<> GemPayments::OpenShop() { return _shop ? _shop->Open() : Task<>::Resolved(); }

}  // namespace tessary::puzzle
