// Validates, predicts and executes transactions, and tells whoever listens of each success.
#pragma once

#include "app/shell/transactions/transaction.h"

namespace tessary {

// Splits the transaction model by what its users may do: one interface offers just the events of
// success, a second adds the operations, and a final class implements them. Holders of the narrow
// interface can listen but start nothing. Validation, prediction and execution share one context,
// built at construction from references, so what it refers to must outlive the model.
class TessaryStatisticsSystem;

class IReadOnlyTransactionModel {
 public:
  virtual ~IReadOnlyTransactionModel() = default;

  Event<TransactionResult, TransactionTrackingData> OnTransactionCompleted;
  // Raised before OnTransactionCompleted for the same purchase. The reference points at the
  // transaction's own product.
  Event<const economy::IRealMoneyProduct&> OnIapPurchaseCompleted;
};

class IReadWriteTransactionModel : public IReadOnlyTransactionModel {
 public:
  virtual bool ValidateTransaction(const TransactionPtr& transaction) = 0;
  // Success is false for a null transaction too, not just for one that can't be afforded.
  virtual TransactionResult PredictTransaction(const TransactionPtr& transaction) = 0;
  // A refusal comes back as a result and raises neither event.
  virtual Task<TransactionResult> ExecuteTransaction(TransactionPtr transaction) = 0;
  // Sees through the currency transactions that an earlier run began and did not finish.
  virtual Task<> FinishInterruptedTransactions() = 0;
};

class TransactionModel final : public IReadWriteTransactionModel, public Owner {
 public:
  TransactionModel(economy::IPurchasingApi& purchasingApi,
                   ICurrencyModelProvider& currencyModelProvider,
                   TessaryStatisticsSystem& statistics, tracking::ITrackingParameters* tracking,
                   TransactionJournal& journal)
      : _context{purchasingApi, currencyModelProvider, tracking, &journal},
        _journal(journal),
        _statistics(statistics) {}

  bool ValidateTransaction(const TransactionPtr& transaction) override;
  TransactionResult PredictTransaction(const TransactionPtr& transaction) override;
  Task<TransactionResult> ExecuteTransaction(TransactionPtr transaction) override;
  Task<> FinishInterruptedTransactions() override;

 private:
  void UpdateCoinStatistics(const TransactionResult& result) const;

  TransactionContext _context;
  TransactionJournal& _journal;
  TessaryStatisticsSystem& _statistics;
};

}  // namespace tessary
