/*
 * Works through the store's interrupted purchases one after another, in a single task started at
 * construction and again when the store reports a find. TakeNext chooses the next product and
 * FinishAll executes it.
 */
#include "app/shell/transactions/interrupted_purchases.h"

#include <algorithm>

#include "app/shell/transactions/transaction_product.h"

namespace tessary {

InterruptedPurchases::InterruptedPurchases(
    economy::IStore& store, economy::IConfiguration<economy::ProductDefinition>& products,
    economy::IPurchasingApi& purchasingApi, IReadWriteTransactionModel& transactions)
    : _store(store),
      _products(products),
      _purchasingApi(purchasingApi),
      _transactions(transactions) {
  const auto start = [this] {
    // A find during a run needs no second task, since TakeNext asks the store afresh each time.
    if (_finishing.IsPending()) return;
    _finishing = FinishAll();
    _finishing.Forget();
  };
  store.InterruptedPurchaseFound.Subscribe(*this, start);
  start();
}

Task<> InterruptedPurchases::FinishAll() {
  if (!_exchangesFinished) {
    // Set before the wait, so a failure here is not retried by this object.
    _exchangesFinished = true;
    co_await _transactions.FinishInterruptedTransactions();
  }
  while (const economy::ProductPtr product = TakeNext()) {
    co_await _transactions.ExecuteTransaction(
        TransactionProduct::Create({product->NameLocalizationKey()}, product));
  }
}

economy::ProductPtr InterruptedPurchases::TakeNext() {
  const std::vector<std::string> interrupted = _store.InterruptedPurchases();
  for (const economy::ProductDefinition& definition : _products.Data()) {
    const auto* iap = std::get_if<economy::IapProductData>(&definition);
    // The insert comes last, so only interrupted products are marked as tried, and each is taken
    // once.
    if (iap && std::ranges::count(interrupted, iap->StoreProductId) > 0 &&
        _tried.insert(iap->StoreProductId).second) {
      return _purchasingApi.GetProductById(iap->Id);
    }
  }
  return nullptr;
}

}  // namespace tessary
