// A transaction says what to spend, what to receive, and why. Every change of the player's
// currencies is one, handed to the transaction controller.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/shell/currencies/amount_pairs.h"
#include "economy/purchasing/i_purchasing_api.h"

namespace tessary {
namespace tracking {
class ITrackingParameters;
}

struct TransactionResult {
  bool Success = false;
  std::vector<economy::PurchaseResult> PurchaseResults;
  // What was, or in a prediction would be, moved. Empty on failure.
  CurrencyModelAmounts SpentResources;
  CurrencyModelAmounts ReceivedResources;
};

struct TransactionTrackingData {
  std::string EconomyEngagementReason;  // Such as "entry_cost".
  // Reported beside the currencies.
  std::vector<KeyAmountPair> AdditionalSpentUnits;
  std::vector<KeyAmountPair> AdditionalReceivedUnits;
};

class TransactionJournal;

// What transactions work with.
struct TransactionContext {
  economy::IPurchasingApi& PurchasingApi;
  const ICurrencyModelProvider& CurrencyModelProvider;
  const tracking::ITrackingParameters* Tracking = nullptr;
  // Where transactions that a closing game could cut short are kept; none keeps nothing.
  TransactionJournal* Journal = nullptr;
};

class ITransaction {
 public:
  virtual ~ITransaction() = default;

  // Filled by Setup, which validating, predicting and executing all run.
  virtual const CurrencyModelAmounts& CurrenciesToSpend() const = 0;
  virtual const CurrencyModelAmounts& CurrenciesToReceive() const = 0;
  virtual const tessary::TransactionTrackingData& TransactionTrackingData() const = 0;

  virtual bool EnableScreenLock() const = 0;
  virtual bool Setup(const TransactionContext& context) = 0;
  virtual bool CanAfford(const TransactionContext& context) = 0;
  virtual Task<TransactionResult> Execute(TransactionContext context) = 0;
};
// Shared, because handling one outlasts the screen that began it.
using TransactionPtr = std::shared_ptr<ITransaction>;

class IProductTransaction {
 public:
  virtual ~IProductTransaction() = default;
  virtual const economy::IProduct& Product() const = 0;
};

}  // namespace tessary
