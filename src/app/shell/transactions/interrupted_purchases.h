// Finishes the store purchases that an earlier run paid for but did not see through. Each goes the
// usual road, without a sheet or a screen lock, so its timed goods and events are not lost; the
// server honours the receipt once. One that fails is tried again in the next run. First of all it
// finishes the currency transactions that an earlier run left halfway.
#pragma once

#include <set>
#include <string>

#include "app/shell/transactions/transaction_model.h"
#include "economy/products/product.h"

namespace tessary {

class InterruptedPurchases final : public Owner {
 public:
  InterruptedPurchases(economy::IStore& store,
                       economy::IConfiguration<economy::ProductDefinition>& products,
                       economy::IPurchasingApi& purchasingApi,
                       IReadWriteTransactionModel& transactions);

 private:
  Task<> FinishAll();
  // Null when none is left to try.
  economy::ProductPtr TakeNext();

  const economy::IStore& _store;
  const economy::IConfiguration<economy::ProductDefinition>& _products;
  economy::IPurchasingApi& _purchasingApi;
  IReadWriteTransactionModel& _transactions;
  std::set<std::string> _tried;
  bool _exchangesFinished = false;
  Task<> _finishing;
};

}  // namespace tessary
